#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <functional>
#include <memory>

#include <sqlite3.h>

#include "RkLogger.h"
#include "RkMonolithFile.h"
#include "RkMonolithFileEngineHandler.h"
#include "RkMonolithFileRecover.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

// Set in the child process that writes a container until it is killed.
const char* const writerVariable = "RK_TEST_CONTAINER_WRITER";
// The kill falls at a random moment within this span after a finished write.
constexpr int killSpreadMicroseconds = 30000;

using RkTestHelpers::readAll;

// Kept apart from the shared writeFile: entries inside a container go through
// its file engine, where no folders are made first and the close must succeed.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(data) == data.size();
    file.close();
    return written && file.error() == QFile::NoError;
}

QByteArray document(const QByteArray& mark, int size)
{
    QByteArray text = "<?xml version=\"1.0\"?><project mark=\"" + mark + "\">";
    while (text.size() < size - 10)
        text += mark;
    return text + "</project>";
}

QByteArray photo(int number)
{
    return QByteArray("PHOTO-%1-").replace("%1", QByteArray::number(number).rightJustified(2, '0')).repeated(300);
}

bool sql(sqlite3* db, const char* statement)
{
    return sqlite3_exec(db, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A container file made directly with SQLite, for shapes the file engine never writes.
bool makeRawContainer(const QString& path, const char* schema, const QList<QPair<QByteArray, QByteArray>>& rows)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    bool ok = sql(db, schema);
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO Files VALUES (?,?,0)", -1, &insert, nullptr) == SQLITE_OK;
    for (const auto& row : rows) {
        if (!ok)
            break;
        sqlite3_bind_text(insert, 1, row.first.constData(), int(row.first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(insert, 2, row.second.constData(), int(row.second.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

struct Run
{
    QList<int> steps;
    QStringList texts;
    int done = 0;
};

// Runs the repair in its own thread and waits for it; the signals are collected
// on that thread while this one is blocked. onStep runs in the repair's thread at
// every step, before the repair goes on.
Run repair(RkMonolithFileRecover& recover, int cancelAt = 0, const std::function<void(int)>& onStep = {})
{
    Run run;
    QObject::connect(&recover, &RkMonolithFileRecover::progress, &recover,
                     [&](int step) {
                         run.steps.append(step);
                         if (step == cancelAt)
                             recover.cancel();
                         if (onStep)
                             onStep(step);
                     },
                     Qt::DirectConnection);
    QObject::connect(&recover, &RkMonolithFileRecover::progressText, &recover,
                     [&](const QString& text) { run.texts.append(text); }, Qt::DirectConnection);
    QObject::connect(&recover, &RkMonolithFileRecover::done, &recover, [&] { ++run.done; }, Qt::DirectConnection);
    QMetaObject::invokeMethod(&recover, "recover", Qt::BlockingQueuedConnection);
    return run;
}

// The child: writes documents and a photo into the container, over and over,
// until the parent kills it. Every document is one of three fixed versions.
int containerWriterChild(const QString& container)
{
    RkMonolithFileEngineHandler handler;
    const QList<QByteArray> versions{document("A", 300000), document("BB", 100000), document("CCC", 5000000)};
    // One line before the first write and after every write, so that the parent
    // can choose the write during which it kills.
    const auto announce = [] {
        std::fputs("w\n", stdout);
        std::fflush(stdout);
    };
    announce();
    for (int round = 0;; ++round) {
        if (!writeFile(container + "/Contents/data.lqf", versions.at(round % 3)))
            return 3;
        announce();
        if (!writeFile(container + "/Contents/photo.jpg", photo(round % 2)))
            return 3;
        announce();
    }
}

} // namespace

class TestRkMonolithFileRecover : public QObject
{
    Q_OBJECT

    std::unique_ptr<RkMonolithFileEngineHandler> myHandler;

    // A container written through the file engine: two saves of the document
    // (so that the previous one is kept as "data.lqf~") and twenty photos.
    static bool makeContainer(const QString& path)
    {
        const QString contents = path + "/Contents/";
        if (!writeFile(contents + "data.lqf", document("old", 2000))
            || !writeFile(contents + "data.lqf", document("new", 3000)))
            return false;
        for (int number = 1; number <= 20; ++number) {
            if (!writeFile(contents + QString::asprintf("photo%02d.jpg", number), photo(number)))
                return false;
        }
        RkMonolithFile::closeAll();
        return true;
    }

    // Breaks the page that holds the fifth photo (one photo per page).
    static bool damagePhotoPage(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        const QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf(photo(5).left(40));
        const int pageSize = (uchar(bytes.at(16)) << 8) | uchar(bytes.at(17));
        if (at < 0 || pageSize < 512)
            return false;
        const qint64 page = at / pageSize * pageSize;
        if (page == 0)
            return false;
        file.seek(page);
        file.write(QByteArray(12, char(0xFF)));
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString writer = qEnvironmentVariable(writerVariable);
        if (!writer.isEmpty())
            std::exit(containerWriterChild(writer));
        myHandler = std::make_unique<RkMonolithFileEngineHandler>();
    }

    void cleanupTestCase()
    {
        RkMonolithFile::closeAll();
        myHandler.reset();
    }

    void cleanup() { RkMonolithFile::closeAll(); }

    void soundness_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<bool>("integrity");
        QTest::newRow("missing") << "missing" << true << true;
        QTest::newRow("31 bytes") << "short" << true << true;
        QTest::newRow("text file") << "text" << true << true;
        QTest::newRow("never saved") << "placeholder" << false << true;
        QTest::newRow("saved") << "saved" << true << true;
        QTest::newRow("damaged page") << "damaged" << true << false;
        QTest::newRow("no container table") << "otherTable" << false << true;
        QTest::newRow("broken header") << "garbage" << false << false;
    }

    void soundness()
    {
        QFETCH(QString, kind);
        QFETCH(bool, quick);
        QFETCH(bool, integrity);
        QTemporaryDir dir;
        const QString path = dir.filePath("Book.lqfx");
        if (kind == "short") {
            QVERIFY(writeFile(path, QByteArray("SQLite format 3").leftJustified(31, '\0')));
        } else if (kind == "text") {
            QVERIFY(writeFile(path, QByteArray("This is no database at all, only a text.").repeated(10)));
        } else if (kind == "placeholder") {
            // The first entry written makes the container with its placeholder document.
            QVERIFY(writeFile(path + "/Contents/photo.jpg", "x"));
        } else if (kind == "saved") {
            QVERIFY(makeContainer(path));
        } else if (kind == "damaged") {
            QVERIFY(makeContainer(path));
            QVERIFY(damagePhotoPage(path));
        } else if (kind == "otherTable") {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
            QVERIFY(sql(db, "CREATE TABLE Other(x)"));
            sqlite3_close(db);
        } else if (kind == "garbage") {
            QVERIFY(writeFile(path, QByteArray("SQLite format 3").append('\0').append(QByteArray(8192, char(0x5A)))));
        }
        RkMonolithFile::closeAll();

        QSignalSpy logged(RkLogger::instance(), &RkLogger::newLoggedLine);
        RkMonolithFileRecover recover(path);
        QCOMPARE(recover.isOk(false), quick);
        QCOMPARE(recover.isOk(true), integrity);
        const bool database = kind != "missing" && kind != "short" && kind != "text";
        QCOMPARE(logged.count(), database ? 2 : 0);
        if (database) {
            QVERIFY(logged.at(0).at(0).toString().trimmed().endsWith(
                QStringLiteral(": STATISTICS:lqfx ACTION:recoveryStatus VALUE:%1").arg(quick ? 1 : 0)));
            QVERIFY(logged.at(1).at(0).toString().trimmed().endsWith(
                QStringLiteral(": STATISTICS:lqfx ACTION:recoveryStatus VALUE:%1").arg(integrity ? 1 : 0)));
        }
    }

    void repairRescuesEveryReadableEntry()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Book.lqfx");
        QVERIFY(makeContainer(path));
        QVERIFY(damagePhotoPage(path));
        const QByteArray damaged = readAll(path);

        RkMonolithFileRecover recover(path);
        QVERIFY(!recover.isOk(true));
        const Run run = repair(recover);
        QVERIFY(recover.isSuccess());
        QCOMPARE(run.done, 1);
        QCOMPARE(run.steps, (QList<int>{1, 2, 3, 6}));
        QCOMPARE(run.texts, (QStringList{"Projektdatei reparieren", "Projektdatei reparieren: Aufräumen"}));

        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"Book.lqfx", "Book.lqfx.backup"}));
        QCOMPARE(readAll(path + ".backup"), damaged);
        QVERIFY(recover.isOk(true));
        QVERIFY(recover.isOk(false));

        const QString contents = path + "/Contents/";
        QCOMPARE(readAll(contents + "data.lqf"), document("new", 3000));
        QCOMPARE(readAll(contents + "data.lqf~"), document("old", 2000));
        QStringList expected{"data.lqf", "data.lqf~"};
        for (int number = 1; number <= 20; ++number) {
            const QString name = QString::asprintf("photo%02d.jpg", number);
            if (number == 5) {
                QVERIFY(!QFileInfo::exists(contents + name));
                continue;
            }
            expected.append(name);
            QCOMPARE(readAll(contents + name), photo(number));
        }
        QStringList names = QDir(contents).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        QCOMPARE(names, expected);
    }

    void duplicateNamesKeepTheOtherEntries()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Dup.lqfx");
        QVERIFY(makeRawContainer(path, "CREATE TABLE Files(Filename TEXT, Data BLOB, LastModified INTEGER)",
                                 {{"data.lqf", document("doc", 500)},
                                  {"a.jpg", "first"},
                                  {"b.jpg", "bee"},
                                  {"a.jpg", "second"},
                                  {"c.jpg", "sea"}}));
        RkMonolithFileRecover recover(path);
        const Run run = repair(recover);
        QVERIFY(recover.isSuccess());
        QCOMPARE(run.done, 1);
        QCOMPARE(run.steps, (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(run.texts, (QStringList{"Projektdatei reparieren", "Projektdatei reparieren: Daten verschieben",
                                         "Projektdatei reparieren: Speicher freigeben",
                                         "Projektdatei reparieren: Aufräumen"}));
        const QString contents = path + "/Contents/";
        QCOMPARE(readAll(contents + "data.lqf"), document("doc", 500));
        QCOMPARE(readAll(contents + "a.jpg"), QByteArray("first"));
        QCOMPARE(readAll(contents + "b.jpg"), QByteArray("bee"));
        QCOMPARE(readAll(contents + "c.jpg"), QByteArray("sea"));
        QVERIFY(!QFileInfo::exists(recover.repairedPath()));
    }

    // The repair looks at the flag only at its fixed checks: after the start, the
    // rescue, the finish and the two moves of lost rows. A cancel that comes later
    // than the last check is too late.
    void cancel_data()
    {
        QTest::addColumn<bool>("duplicates");
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<bool>("stops");
        QTest::newRow("after start") << false << 1 << true;
        QTest::newRow("after rescue") << false << 2 << true;
        QTest::newRow("after finish, nothing lost") << false << 3 << false;
        QTest::newRow("after finish, lost rows") << true << 3 << true;
        QTest::newRow("after moving lost rows") << true << 4 << true;
        QTest::newRow("after dropping lost rows") << true << 5 << false;
    }

    void cancel()
    {
        QFETCH(bool, duplicates);
        QFETCH(int, cancelAt);
        QFETCH(bool, stops);
        QTemporaryDir dir;
        const QString path = dir.filePath("Book.lqfx");
        if (duplicates) {
            QVERIFY(makeRawContainer(path, "CREATE TABLE Files(Filename TEXT, Data BLOB, LastModified INTEGER)",
                                     {{"data.lqf", document("doc", 500)}, {"a.jpg", "1"}, {"a.jpg", "2"}}));
        } else {
            QVERIFY(makeContainer(path));
            QVERIFY(damagePhotoPage(path));
        }
        const QByteArray before = readAll(path);
        RkMonolithFileRecover recover(path);
        const Run run = repair(recover, cancelAt);
        QCOMPARE(run.done, 1);
        QCOMPARE(recover.isSuccess(), !stops);
        if (stops) {
            QCOMPARE(run.steps.last(), cancelAt);
            QCOMPARE(readAll(path), before);
            QVERIFY(!QFileInfo::exists(recover.backupPath()));
        } else {
            QCOMPARE(run.steps.last(), 6);
            QCOMPARE(readAll(recover.backupPath()), before);
        }
    }

    void existingBackupStopsTheRepair()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Book.lqfx");
        QVERIFY(makeContainer(path));
        QVERIFY(damagePhotoPage(path));
        const QByteArray before = readAll(path);
        QVERIFY(writeFile(path + ".backup", "an earlier backup"));
        RkMonolithFileRecover recover(path);
        const Run run = repair(recover);
        QVERIFY(!recover.isSuccess());
        QCOMPARE(run.done, 1);
        QCOMPARE(readAll(path), before);
        QCOMPARE(readAll(path + ".backup"), QByteArray("an earlier backup"));
        QVERIFY(QFileInfo::exists(recover.repairedPath()));

        // A later run starts afresh once the old backup is gone.
        QVERIFY(QFile::remove(path + ".backup"));
        RkMonolithFileRecover again(path);
        repair(again);
        QVERIFY(again.isSuccess());
        QVERIFY(!QFileInfo::exists(again.repairedPath()));
        QCOMPARE(readAll(path + "/Contents/photo20.jpg"), photo(20));
    }

    void unopenableContainerEndsWithoutSuccess()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Folder.lqfx");
        QVERIFY(QDir().mkpath(path)); // a folder where the file must be
        RkMonolithFileRecover recover(path);
        const Run run = repair(recover);
        QVERIFY(!recover.isSuccess());
        QCOMPARE(run.done, 1);
        QVERIFY(run.steps.isEmpty());
    }

    // A step of the repair that fails (a folder where a file must go stands for a
    // full disk) ends it without success, with the damaged container back at its
    // place and nothing lost: the rescue file stays when it was complete.
    void failedStepLosesNothing_data()
    {
        QTest::addColumn<int>("atStep");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("rescueComplete");
        QTest::newRow("rescue file cannot be made") << 0 << ".fixed.lqfx" << false;
        QTest::newRow("rescued rows cannot be written") << 1 << ".fixed.lqfx-journal" << false;
        QTest::newRow("new container cannot be written") << 6 << "-journal" << true;
    }
    void failedStepLosesNothing()
    {
        QFETCH(int, atStep);
        QFETCH(QString, folder);
        QFETCH(bool, rescueComplete);
        QTemporaryDir dir;
        const QString path = dir.filePath("Book.lqfx");
        QVERIFY(makeContainer(path));
        QVERIFY(damagePhotoPage(path));
        const QByteArray before = readAll(path);
        if (atStep == 0)
            QVERIFY(QDir().mkpath(path + folder));
        RkMonolithFileRecover recover(path);
        const Run run = repair(recover, 0, [&](int step) {
            if (step == atStep)
                QDir().mkpath(path + folder);
        });
        QVERIFY(!recover.isSuccess());
        QCOMPARE(run.done, 1);
        QDir(path + folder).removeRecursively();
        RkMonolithFile::closeAll();
        QCOMPARE(readAll(path), before);
        QVERIFY(!QFileInfo::exists(recover.backupPath()));
        if (rescueComplete) {
            // The rescue holds what a later repair puts into the container.
            QCOMPARE(readAll(recover.repairedPath() + "/Contents/photo20.jpg"), photo(20));
            QCOMPARE(readAll(recover.repairedPath() + "/Contents/data.lqf"), document("new", 3000));
        }

        // Once the disk has room again, the repair goes through.
        RkMonolithFileRecover again(path);
        repair(again);
        QVERIFY(again.isSuccess());
        QCOMPARE(readAll(path + "/Contents/photo20.jpg"), photo(20));
        QCOMPARE(readAll(path + ".backup"), before);
    }

    // A writer killed at any moment leaves a container that opens and holds one
    // complete version of each entry, never a mixture or a broken database.
    void killedWriterLeavesACompleteVersion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Crash.lqfx");
        const QList<QByteArray> versions{document("A", 300000), document("BB", 100000), document("CCC", 5000000)};
        QVERIFY(writeFile(path + "/Contents/data.lqf", versions.at(0)));
        QVERIFY(writeFile(path + "/Contents/photo.jpg", photo(0)));
        RkMonolithFile::closeAll();

        QRandomGenerator random(20261217);
        for (int round = 0; round < 20; ++round) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(writerVariable), path);
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestRkMonolithFileRecover")});
            QVERIFY(child.waitForStarted());
            // Let a random number of writes finish, then kill at a random moment
            // inside the next one (a write of the large document takes longer
            // than the spread).
            const int writesDone = random.bounded(0, 7);
            int announced = 0;
            while (announced <= writesDone) {
                QVERIFY(child.waitForReadyRead(-1));
                announced += int(child.readAll().count('\n'));
            }
            QThread::usleep(random.bounded(0, killSpreadMicroseconds));
            child.kill();
            QVERIFY(child.waitForFinished(-1));
            // Killed while writing, not ended by a failed write.
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            QVERIFY2(RkMonolithFileRecover(path).isOk(true), qPrintable(QString::number(round)));
            const QByteArray stored = readAll(path + "/Contents/data.lqf");
            QVERIFY2(versions.contains(stored), qPrintable(QStringLiteral("round %1: document of %2 bytes")
                                                               .arg(round)
                                                               .arg(stored.size())));
            const QByteArray picture = readAll(path + "/Contents/photo.jpg");
            QVERIFY2(picture == photo(0) || picture == photo(1), qPrintable(QString::number(round)));
            RkMonolithFile::closeAll();
        }
    }
};

RK_REGISTER_TEST(TestRkMonolithFileRecover)
#include "TestRkMonolithFileRecover.moc"
