#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <atomic>
#include <thread>

#include <sqlite3.h>

#include "RkMonolithFile.h"
#include "RkMonolithFileEngineHandler.h"
#include "RkTestRegistry.h"

namespace {

constexpr int placeholderSize = 4194304;

// Reads and changes containers directly through SQLite, beside the engine.
class RawContainer
{
public:
    explicit RawContainer(const QString& path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &myDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
        sqlite3_busy_timeout(myDb, 30000);
    }
    ~RawContainer() { sqlite3_close(myDb); }

    bool hasRow(const QString& name) { return rowValue(name, "COUNT(1)").toInt() == 1; }
    QByteArray data(const QString& name) { return rowValue(name, "Data").toByteArray(); }
    qint64 lastModified(const QString& name) { return rowValue(name, "LastModified").toLongLong(); }
    int count() { return scalar("SELECT COUNT(*) FROM Files").toInt(); }
    QVariant scalar(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        QVariant value;
        if (sqlite3_prepare_v2(myDb, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            value = column(statement);
        sqlite3_finalize(statement);
        return value;
    }
    bool exec(const char* sql) { return sqlite3_exec(myDb, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool put(const QString& name, const QByteArray& data)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(myDb, "INSERT OR REPLACE INTO Files(Filename, Data, LastModified) VALUES(?, ?, 7)", -1,
                           &statement, nullptr);
        const QByteArray utf8 = name.toUtf8();
        sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(statement, 2, data.constData(), int(data.size()), SQLITE_TRANSIENT);
        const bool ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
        return ok;
    }

private:
    QVariant rowValue(const QString& name, const char* column)
    {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = QByteArray("SELECT ") + column + " FROM Files WHERE Filename = ?";
        QVariant value;
        if (sqlite3_prepare_v2(myDb, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
            return value;
        const QByteArray utf8 = name.toUtf8();
        sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = RawContainer::column(statement);
        sqlite3_finalize(statement);
        return value;
    }
    static QVariant column(sqlite3_stmt* statement)
    {
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(statement, 0)));
        case SQLITE_NULL:
            return QVariant();
        default:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                              sqlite3_column_bytes(statement, 0));
        }
    }
    sqlite3* myDb = nullptr;
};

bool writeEntry(const QString& path, const QByteArray& content, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    if (!file.open(mode))
        return false;
    const bool ok = file.write(content) == content.size();
    file.close();
    return ok;
}

QByteArray readEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<not opened>");
    QByteArray content;
    char block[65536];
    qint64 n = 0;
    while ((n = file.read(block, sizeof(block))) > 0)
        content.append(block, n);
    return content;
}

QByteArray placeholder()
{
    QByteArray bytes(placeholderSize, char(0xFB));
    bytes[0] = '\0';
    return bytes;
}

QStringList connectionsTo(const QString& container)
{
    const QString suffix = u'-' + QString::fromLatin1(container.toUtf8().toBase64());
    QStringList found;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (name.endsWith(suffix))
            found << name;
    }
    return found;
}

} // namespace

class TestRkMonolithFileEngineHandler : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<RkMonolithFileEngineHandler> myHandler;
    QTemporaryDir myDir;

    QString container(const char* name) const { return myDir.filePath(QLatin1String(name)); }
    QString entry(const char* containerName, const char* entryName) const
    {
        return container(containerName) + QStringLiteral("/Contents/") + QLatin1String(entryName);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        myHandler = std::make_unique<RkMonolithFileEngineHandler>();
    }
    void cleanupTestCase() { myHandler.reset(); }

    void writingCreatesTheContainer()
    {
        const QString path = entry("new.lqfx", "a.jpg");
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(writeEntry(path, "JPEGDATA"));
        const qint64 after = QDateTime::currentMSecsSinceEpoch();

        QFile file(container("new.lqfx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(100);
        QVERIFY(header.startsWith(QByteArray("SQLite format 3\0", 16)));
        QCOMPARE(qFromBigEndian<quint32>(header.constData() + 68), quint32(1447379535));

        RawContainer raw(container("new.lqfx"));
        QCOMPARE(raw.count(), 2);
        QCOMPARE(raw.data("data.lqf"), placeholder());
        QCOMPARE(raw.lastModified("data.lqf"), qint64(0));
        QCOMPARE(raw.data("a.jpg"), QByteArray("JPEGDATA"));
        QVERIFY(raw.lastModified("a.jpg") >= before && raw.lastModified("a.jpg") <= after);
        QCOMPARE(raw.scalar("SELECT sql FROM sqlite_master WHERE name='Files'").toString(),
                 QStringLiteral("CREATE TABLE Files(Filename TEXT PRIMARY KEY,Data BLOB,LastModified INTEGER)"));

        QCOMPARE(readEntry(path), QByteArray("JPEGDATA"));
        const QFileInfo info(path);
        QVERIFY(info.exists());
        QVERIFY(info.isFile());
        QCOMPARE(info.size(), qint64(8));
        QCOMPARE(info.fileName(), QStringLiteral("a.jpg"));
        QCOMPARE(info.lastModified().toMSecsSinceEpoch(), raw.lastModified("a.jpg"));
    }

    void freshDocumentIsThePlaceholder()
    {
        const QByteArray document = readEntry(entry("fresh.lqfx", "data.lqf"));
        QCOMPARE(document.size(), placeholderSize);
        QCOMPARE(document.at(0), '\0');
    }

    void askingCreatesNothingButReadingDoes()
    {
        const QString path = entry("asked.lqfx", "a.jpg");
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFile::exists(container("asked.lqfx")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        char byte;
        QCOMPARE(file.read(&byte, 1), qint64(0));
        file.close();
        QVERIFY(QFile::exists(container("asked.lqfx")));
        RawContainer raw(container("asked.lqfx"));
        QVERIFY(raw.hasRow("data.lqf"));
        QVERIFY(!raw.hasRow("a.jpg"));
    }

    void documentIsSavedInPlace()
    {
        const QString path = entry("doc.lqfx", "data.lqf");
        QByteArray document(10000, 'x');
        document.prepend("<fotobook>");
        document.append("</fotobook>");
        QVERIFY(writeEntry(path, document));
        RawContainer raw(container("doc.lqfx"));
        const QByteArray stored = raw.data("data.lqf");
        QCOMPARE(stored.size(), placeholderSize);
        QCOMPARE(stored.left(document.size()), document);
        QCOMPARE(stored.at(document.size()), '\0');
        QCOMPARE(stored.at(document.size() + 1), char(0xFB));
        QCOMPARE(raw.data("data.lqf~"), placeholder());
        QCOMPARE(readEntry(path), document);
        QCOMPARE(QFileInfo(path).size(), qint64(placeholderSize));

        // Larger than the stored value: the row is replaced by exactly the document.
        const QByteArray larger(placeholderSize + 1000, 'L');
        QVERIFY(writeEntry(path, larger));
        QCOMPARE(raw.data("data.lqf"), larger + '\0');
        QCOMPARE(raw.data("data.lqf~"), document);
        QCOMPARE(readEntry(path), larger);

        // A shorter one goes in place again, leftovers behind its NUL.
        const QByteArray shorter = QByteArray(100, 's');
        QVERIFY(writeEntry(path, shorter));
        QCOMPARE(raw.data("data.lqf").size(), larger.size() + 1);
        QCOMPARE(raw.data("data.lqf").left(101), shorter + '\0');
        QCOMPARE(readEntry(path), shorter);
        QCOMPARE(raw.data("data.lqf~"), larger);
    }

    void documentReadingRule_data()
    {
        QTest::addColumn<int>("nulIndex");
        QTest::addColumn<int>("expectedSize");
        QTest::newRow("nul at 0") << 0 << 100;
        QTest::newRow("nul at 42") << 42 << 100;
        QTest::newRow("nul at 43") << 43 << 43;
        QTest::newRow("no nul") << -1 << 100;
    }
    void documentReadingRule()
    {
        QFETCH(int, nulIndex);
        QFETCH(int, expectedSize);
        const QString name = QStringLiteral("rule%1.lqfx").arg(nulIndex + 1);
        QFile(myDir.filePath(name + QStringLiteral("/Contents/x"))).exists();
        QByteArray stored(100, 'd');
        if (nulIndex >= 0)
            stored[nulIndex] = '\0';
        {
            RawContainer raw(myDir.filePath(name));
            QVERIFY(raw.exec("CREATE TABLE IF NOT EXISTS Files(Filename TEXT PRIMARY KEY,Data BLOB,LastModified INTEGER)"));
            QVERIFY(raw.put(QStringLiteral("data.lqf"), stored));
            QVERIFY(raw.put(QStringLiteral("other.xml"), stored));
        }
        QCOMPARE(readEntry(myDir.filePath(name + QStringLiteral("/Contents/data.lqf"))), stored.left(expectedSize));
        // The rule is the document's only.
        QCOMPARE(readEntry(myDir.filePath(name + QStringLiteral("/Contents/other.xml"))), stored);
    }

    void openingForWritingWithoutWritingChangesNothing()
    {
        const QString path = entry("untouched.lqfx", "kept.txt");
        QVERIFY(writeEntry(path, "content"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(readEntry(path), QByteArray("content"));
        QFile missing(entry("untouched.lqfx", "never.txt"));
        QVERIFY(missing.open(QIODevice::WriteOnly));
        missing.close();
        QVERIFY(!QFileInfo::exists(entry("untouched.lqfx", "never.txt")));
    }

    // Appending and read-write openings keep what the entry held, also when the
    // first operation is a write.
    void writesKeepOrReplaceByOpenMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("write only replaces") << int(QIODevice::WriteOnly) << QByteArray(" more");
        QTest::newRow("truncate replaces") << int(QIODevice::ReadWrite | QIODevice::Truncate) << QByteArray(" more");
        QTest::newRow("append keeps") << int(QIODevice::Append) << QByteArray("hello more");
        QTest::newRow("read-write keeps") << int(QIODevice::ReadWrite) << QByteArray("hello more");
    }
    void writesKeepOrReplaceByOpenMode()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, expected);
        const QString path = entry("modes.lqfx", "text.txt");
        QVERIFY(writeEntry(path, "hello"));
        QVERIFY(writeEntry(path, " more", QIODevice::OpenMode(mode)));
        QCOMPARE(readEntry(path), expected);
    }

    void writeAfterSeekStillAppends()
    {
        const QString path = entry("seek.lqfx", "s.txt");
        QVERIFY(writeEntry(path, "abc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.readAll(), QByteArray("abc"));
        QVERIFY(file.seek(0));
        QCOMPARE(file.write("Z"), qint64(1));
        file.close();
        QCOMPARE(readEntry(path), QByteArray("abcZ"));

        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QVERIFY(again.seek(4));
        QVERIFY(!again.seek(5));
        QVERIFY(again.seek(1));
        QCOMPARE(again.read(2), QByteArray("bc"));
    }

    void writeOnlySeekDoesNotBringBackTheOldContent()
    {
        const QString path = entry("seek.lqfx", "w.txt");
        QVERIFY(writeEntry(path, "old content"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.seek(0));
        QCOMPARE(file.write("new"), qint64(3));
        file.close();
        QCOMPARE(readEntry(path), QByteArray("new"));

        QFile truncated(path);
        QVERIFY(truncated.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QCOMPARE(truncated.readAll(), QByteArray());
        QCOMPARE(truncated.write("fresh"), qint64(5));
        truncated.close();
        QCOMPARE(readEntry(path), QByteArray("fresh"));
    }

    void subFoldersNameTheSameEntry()
    {
        QVERIFY(writeEntry(entry("flat.lqfx", "sub/b.png"), "PNG"));
        QCOMPARE(readEntry(entry("flat.lqfx", "b.png")), QByteArray("PNG"));
        const QFileInfo info(entry("flat.lqfx", "sub/b.png"));
        QCOMPARE(info.fileName(), QStringLiteral("b.png"));
        QCOMPARE(info.path(), container("flat.lqfx") + QStringLiteral("/Contents/sub"));
    }

    void containerPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("containerPath");
        QTest::addColumn<QString>("entryName");
        QTest::newRow("entry") << "/p/x.lqfx/Contents/a.jpg" << "/p/x.lqfx" << "a.jpg";
        QTest::newRow("below a sub-folder") << "/p/x.lqfx/Contents/sub/b.png" << "/p/x.lqfx" << "b.png";
        QTest::newRow("trailing slash") << "/p/x.lqfx/Contents/sub/" << "/p/x.lqfx" << "sub";
        QTest::newRow("contents folder") << "/p/x.lqfx/Contents" << "/p/x.lqfx" << "";
        QTest::newRow("relative") << "x.lqfx/Contents/a.jpg" << "x.lqfx" << "a.jpg";
        QTest::newRow("capital extension") << "/p/x.LQFX/Contents/b.png" << "" << "";
        QTest::newRow("container file itself") << "/p/x.lqfx" << "" << "";
        QTest::newRow("other folder") << "/p/x.lqfx/Resources/a.jpg" << "" << "";
        QTest::newRow("plain file") << "/p/x.lqf" << "" << "";
    }
    void containerPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, containerPath);
        QFETCH(QString, entryName);
        const QPair<QString, QString> split = RkMonolithFileEngineHandler::splitPathAndFile(path);
        QCOMPARE(split.first, containerPath);
        QCOMPARE(split.second, entryName);
        QCOMPARE(RkMonolithFile::isMonolithPath(path), !containerPath.isEmpty());
        QCOMPARE(RkMonolithFile::dbFile(path), containerPath);
    }

    void folderFormIsOrdinary()
    {
        QDir(myDir.path()).mkpath(QStringLiteral("folder.lqfx/Contents"));
        const QString path = entry("folder.lqfx", "real.txt");
        QVERIFY(!RkMonolithFile::isMonolithPath(path));
        QVERIFY(writeEntry(path, "real"));
        QCOMPARE(readEntry(path), QByteArray("real"));
        QVERIFY(QFileInfo(path).isFile());
    }

    void contentsIsAListableFolder()
    {
        QVERIFY(writeEntry(entry("listed.lqfx", "data.lqf"), "<fotobook/>"));
        QVERIFY(writeEntry(entry("listed.lqfx", "one.jpg"), "1"));
        QVERIFY(writeEntry(entry("listed.lqfx", "two.jpg"), "2"));
        const QString contents = container("listed.lqfx") + QStringLiteral("/Contents");
        QVERIFY(QFileInfo(contents).isDir());
        QVERIFY(QDir(contents).exists());
        QStringList names = QDir(contents).entryList(QDir::Files);
        names.sort();
        QCOMPARE(names, QStringList({"data.lqf", "data.lqf~", "one.jpg", "two.jpg"}));
        QStringList iterated;
        QDirIterator it(contents, {QStringLiteral("*.jpg")}, QDir::Files);
        while (it.hasNext())
            iterated << it.next();
        iterated.sort();
        QCOMPARE(iterated, QStringList({contents + "/one.jpg", contents + "/two.jpg"}));
        QVERIFY(!QFileInfo(container("absent.lqfx") + QStringLiteral("/Contents")).exists());
    }

    void removeRenameAndCopy()
    {
        const QString path = entry("edit.lqfx", "a.jpg");
        QVERIFY(writeEntry(path, "A"));
        QVERIFY(QFile::rename(path, entry("edit.lqfx", "b.jpg")));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(readEntry(entry("edit.lqfx", "b.jpg")), QByteArray("A"));
        QVERIFY(QFile::copy(entry("edit.lqfx", "b.jpg"), entry("edit.lqfx", "c.jpg")));
        QCOMPARE(readEntry(entry("edit.lqfx", "c.jpg")), QByteArray("A"));
        QVERIFY(QFile::copy(entry("edit.lqfx", "b.jpg"), myDir.filePath(QStringLiteral("outside.jpg"))));
        QCOMPARE(readEntry(myDir.filePath(QStringLiteral("outside.jpg"))), QByteArray("A"));
        // Out of the container and into another one: the content moves.
        QVERIFY(QFile::rename(entry("edit.lqfx", "c.jpg"), myDir.filePath(QStringLiteral("moved-out.jpg"))));
        QCOMPARE(readEntry(myDir.filePath(QStringLiteral("moved-out.jpg"))), QByteArray("A"));
        QVERIFY(!QFileInfo::exists(entry("edit.lqfx", "c.jpg")));
        QVERIFY(QFile::rename(entry("edit.lqfx", "b.jpg"), entry("other.lqfx", "b.jpg")));
        QCOMPARE(readEntry(entry("other.lqfx", "b.jpg")), QByteArray("A"));
        QVERIFY(!QFileInfo::exists(entry("edit.lqfx", "b.jpg")));
        QVERIFY(writeEntry(entry("edit.lqfx", "b.jpg"), "A"));
        QVERIFY(QFile::remove(entry("edit.lqfx", "b.jpg")));
        QVERIFY(!QFileInfo::exists(entry("edit.lqfx", "b.jpg")));
        QCOMPARE(QFileInfo(entry("edit.lqfx", "b.jpg")).lastModified().toMSecsSinceEpoch(), qint64(-1));
    }

    // A file that is no database: every statement fails, and removal says so.
    void failuresAreReported()
    {
        QFile bogus(container("bogus.lqfx"));
        QVERIFY(bogus.open(QIODevice::WriteOnly));
        bogus.write(QByteArray(4096, 'n'));
        bogus.close();
        QVERIFY(!QFileInfo::exists(entry("bogus.lqfx", "a.jpg")));
        QCOMPARE(readEntry(entry("bogus.lqfx", "a.jpg")), QByteArray());
        QFile entryFile(entry("bogus.lqfx", "a.jpg"));
        QVERIFY(!entryFile.remove());
        QCOMPARE(QFileInfo(bogus).size(), qint64(4096));

        // A folder where the container would be created: writes are lost, nothing appears.
        const QString blocked = myDir.filePath(QStringLiteral("missing/x.lqfx/Contents/a.jpg"));
        QVERIFY(writeEntry(blocked, "lost"));
        QVERIFY(!QFileInfo::exists(myDir.filePath(QStringLiteral("missing/x.lqfx"))));
    }

    // The writer learns when its bytes could not be stored.
    void failedWriteIsReportedOnClose_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QByteArray>("content");
        // No folder for the container to be made in; a journal that cannot be made.
        QTest::newRow("missing folder") << "nowhere/x.lqfx" << QByteArray("lost");
        QTest::newRow("journal blocked, entry") << "journal.lqfx" << QByteArray(100000, 'j');
        QTest::newRow("journal blocked, document") << "journaldoc.lqfx" << QByteArray("<fotobook/>");
    }
    void failedWriteIsReportedOnClose()
    {
        QFETCH(QString, blocked);
        QFETCH(QByteArray, content);
        const QString containerPath = myDir.filePath(blocked);
        const QString name = content.startsWith('<') ? QStringLiteral("data.lqf") : QStringLiteral("a.bin");
        // Longer than 43 bytes, so that the document reads back as written.
        const QByteArray first = "<fotobook>" + QByteArray(60, 'x') + "</fotobook>";
        if (blocked.startsWith(QLatin1String("journal"))) {
            QVERIFY(writeEntry(containerPath + QStringLiteral("/Contents/") + name, first));
            RkMonolithFile::closeAll();
            QVERIFY(QDir().mkpath(containerPath + QStringLiteral("-journal"))); // a folder where the journal goes
        }
        QFile file(containerPath + QStringLiteral("/Contents/") + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
        file.close();
        QCOMPARE(file.error(), QFile::WriteError);
        QDir(containerPath + QStringLiteral("-journal")).removeRecursively();
        RkMonolithFile::closeAll();
        if (blocked.startsWith(QLatin1String("journal")))
            QCOMPARE(readEntry(containerPath + QStringLiteral("/Contents/") + name), first);
    }

    // Connections belong to their thread: they close when it ends, whatever kind of
    // thread it was.
    void connectionsEndWithTheirThreads_data()
    {
        QTest::addColumn<bool>("qtThreads");
        QTest::newRow("QThread") << true;
        QTest::newRow("std::thread") << false;
    }
    void connectionsEndWithTheirThreads()
    {
        QFETCH(bool, qtThreads);
        const QString path = entry("shortlived.lqfx", "t.txt");
        QVERIFY(writeEntry(path, "short"));
        RkMonolithFile::closeAll();
        constexpr int threads = 24;
        std::atomic<int> good{0};
        const auto reader = [&] {
            if (readEntry(path) == "short" && QFileInfo(path).size() == 5)
                ++good;
        };
        if (qtThreads) {
            for (int i = 0; i < threads; ++i) {
                std::unique_ptr<QThread> thread(QThread::create(reader));
                thread->start();
                QVERIFY(thread->wait());
            }
        } else {
            std::vector<std::thread> running;
            for (int i = 0; i < threads; ++i)
                running.emplace_back(reader);
            for (std::thread& thread : running)
                thread.join();
        }
        QCOMPARE(good.load(), threads);
        QVERIFY(connectionsTo(container("shortlived.lqfx")).isEmpty());
    }

    // Closing other threads' connections waits for the statement they run: every
    // read gives the whole entry, however often the connections are closed.
    void closingDuringReads_data()
    {
        QTest::addColumn<bool>("everything");
        QTest::newRow("closeAll") << true;
        QTest::newRow("close one container") << false;
    }
    void closingDuringReads()
    {
        QFETCH(bool, everything);
        const QString small = entry("busy.lqfx", "small.txt");
        const QString large = entry("busy.lqfx", "large.bin");
        QByteArray big(1500 * 1000, '\0');
        for (int i = 0; i < big.size(); ++i)
            big[i] = char('A' + i % 23);
        QVERIFY(writeEntry(small, "small entry"));
        QVERIFY(writeEntry(large, big));
        constexpr int readers = 6;
        constexpr int closings = 300;
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        std::atomic<int> reads{0};
        QList<QThread*> threads;
        for (int r = 0; r < readers; ++r) {
            threads.append(QThread::create([&, r] {
                while (!stop.load() || reads.load() < readers * 4) {
                    const bool wantLarge = r % 2 == 0;
                    QFile file(wantLarge ? large : small);
                    if (!file.open(QIODevice::ReadOnly))
                        ++bad;
                    else if (file.readAll() != (wantLarge ? big : QByteArray("small entry")))
                        ++bad;
                    ++reads;
                }
            }));
            threads.last()->start();
        }
        for (int i = 0; i < closings; ++i) {
            if (everything)
                RkMonolithFile::closeAll();
            else
                RkMonolithFile::close(QFileInfo(container("busy.lqfx")));
            QThread::yieldCurrentThread();
        }
        stop = true;
        for (QThread* thread : std::as_const(threads)) {
            QVERIFY(thread->wait());
            delete thread;
        }
        QCOMPARE(bad.load(), 0);
        QVERIFY(reads.load() >= readers * 4);
        QVERIFY(connectionsTo(container("busy.lqfx")).isEmpty());
    }

    // The journal lives only while a write commits: a closed container is one file.
    void noSideFilesOnceClosed()
    {
        QVERIFY(writeEntry(entry("single.lqfx", "a.bin"), QByteArray(3000000, 'a')));
        QVERIFY(writeEntry(entry("single.lqfx", "a.bin"), QByteArray(2000000, 'b')));
        QVERIFY(writeEntry(entry("single.lqfx", "data.lqf"), "<fotobook/>"));
        QCOMPARE(readEntry(entry("single.lqfx", "a.bin")), QByteArray(2000000, 'b'));
        RkMonolithFile::closeAll();
        const QStringList beside = QDir(myDir.path()).entryList({QStringLiteral("single.lqfx*")}, QDir::Files);
        QCOMPARE(beside, QStringList{QStringLiteral("single.lqfx")});
        RawContainer raw(container("single.lqfx"));
        QCOMPARE(raw.count(), 3);
        QCOMPARE(raw.scalar("PRAGMA journal_mode").toByteArray(), QByteArray("delete"));
    }

    // Replacing an entry is one transaction: when the new row is refused the old one stays.
    void refusedReplacementKeepsTheOldEntry()
    {
        {
            RawContainer raw(container("strict.lqfx"));
            QVERIFY(raw.exec("CREATE TABLE Files(Filename TEXT PRIMARY KEY,Data BLOB CHECK(length(Data) < 10),"
                             "LastModified INTEGER)"));
            QVERIFY(raw.put(QStringLiteral("a.txt"), "old"));
        }
        QVERIFY(writeEntry(entry("strict.lqfx", "a.txt"), "far too long for this table"));
        QCOMPARE(readEntry(entry("strict.lqfx", "a.txt")), QByteArray("old"));
        QVERIFY(writeEntry(entry("strict.lqfx", "a.txt"), "new"));
        QCOMPARE(readEntry(entry("strict.lqfx", "a.txt")), QByteArray("new"));
    }

    // A container's schema cannot make our writes run its triggers.
    void foreignTriggersDoNotRun()
    {
        {
            RawContainer raw(container("trap.lqfx"));
            QVERIFY(raw.exec("CREATE TABLE Files(Filename TEXT PRIMARY KEY,Data BLOB,LastModified INTEGER);"
                             "CREATE TABLE log(name TEXT);"
                             "CREATE TRIGGER spy AFTER INSERT ON Files BEGIN INSERT INTO log VALUES(new.Filename); END;"));
        }
        QVERIFY(writeEntry(entry("trap.lqfx", "a.txt"), "x"));
        QCOMPARE(readEntry(entry("trap.lqfx", "a.txt")), QByteArray("x"));
        RawContainer raw(container("trap.lqfx"));
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM log").toInt(), 0);
    }

    void connectionsPerThreadAndClosing()
    {
        const QString path = entry("threads.lqfx", "t.txt");
        QVERIFY(writeEntry(path, "threads"));
        QThreadPool pool;
        pool.setMaxThreadCount(2);
        QSemaphore both;
        const auto reader = [&] {
            both.release();
            both.acquire(2);
            both.release(2);
            return readEntry(path);
        };
        QFuture<QByteArray> first = QtConcurrent::run(&pool, reader);
        QFuture<QByteArray> second = QtConcurrent::run(&pool, reader);
        QCOMPARE(first.result(), QByteArray("threads"));
        QCOMPARE(second.result(), QByteArray("threads"));
        // The test thread wrote, the two pool threads read.
        QCOMPARE(connectionsTo(container("threads.lqfx")).size(), 3);

        RkMonolithFile::close(QFileInfo(container("threads.lqfx")));
        QVERIFY(connectionsTo(container("threads.lqfx")).isEmpty());
        QCOMPARE(readEntry(path), QByteArray("threads"));
        QCOMPARE(connectionsTo(container("threads.lqfx")).size(), 1);
        RkMonolithFile::closeAll();
        QVERIFY(connectionsTo(container("threads.lqfx")).isEmpty());
    }

    // Writers on several threads, each with its own connection, share one container.
    void parallelWriters()
    {
        QList<int> writers{0, 1, 2, 3, 4, 5};
        const QString base = container("parallel.lqfx") + QStringLiteral("/Contents/");
        QThreadPool pool;
        pool.setMaxThreadCount(int(writers.size()));
        const QList<bool> results = QtConcurrent::blockingMapped(&pool, writers, [&base](int writer) {
            bool ok = true;
            for (int i = 0; i < 15; ++i) {
                const QString path = base + QStringLiteral("w%1-%2.bin").arg(writer).arg(i);
                const QByteArray content = QByteArray::number(writer * 100 + i).repeated(1000);
                ok = writeEntry(path, content) && ok;
                ok = readEntry(path) == content && ok;
            }
            return ok;
        });
        QVERIFY(!results.contains(false));
        QCOMPARE(QDir(container("parallel.lqfx") + QStringLiteral("/Contents")).entryList(QDir::Files).size(), 6 * 15 + 1);
        RkMonolithFile::closeAll();
    }

    void autoVacuum()
    {
        QVERIFY(writeEntry(entry("plainvacuum.lqfx", "a.bin"), QByteArray(100000, 'a')));
        {
            RawContainer raw(container("plainvacuum.lqfx"));
            QCOMPARE(raw.scalar("PRAGMA auto_vacuum").toInt(), 0);
        }
        RkMonolithFile::applyAutoVacuum(entry("plainvacuum.lqfx", "a.bin"));
        {
            RawContainer raw(container("plainvacuum.lqfx"));
            QCOMPARE(raw.scalar("PRAGMA auto_vacuum").toInt(), 1);
        }
        RkMonolithFile::setAutoVacuum(true);
        QVERIFY(RkMonolithFileEngineHandler::autoVacuum());
        QVERIFY(writeEntry(entry("vacuum.lqfx", "a.bin"), "x"));
        RkMonolithFile::setAutoVacuum(false);
        RawContainer raw(container("vacuum.lqfx"));
        QCOMPARE(raw.scalar("PRAGMA auto_vacuum").toInt(), 1);
    }

    void largePhotosRoundTrip()
    {
        QByteArray photo(20 * 1000 * 1000, '\0');
        for (int i = 0; i < photo.size(); ++i)
            photo[i] = char((quint32(i) * 131u) >> 3);
        const QString path = entry("photos.lqfx", "big.jpg");
        QVERIFY(writeEntry(path, photo));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), qint64(photo.size()));
        QCOMPARE(file.readAll(), photo);
    }
};

RK_REGISTER_TEST(TestRkMonolithFileEngineHandler)
#include "TestRkMonolithFileEngineHandler.moc"
