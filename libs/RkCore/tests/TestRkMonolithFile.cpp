#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include "RkMonolithFile.h"
#include "RkMonolithFileEngineHandler.h"
#include "RkTestRegistry.h"

namespace {

bool writeEntry(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    file.close();
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<not opened>");
    return file.readAll();
}

} // namespace

class TestRkMonolithFile : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<RkMonolithFileEngineHandler> myHandler;
    QTemporaryDir myDir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        myHandler = std::make_unique<RkMonolithFileEngineHandler>();
    }
    void cleanupTestCase() { myHandler.reset(); }

    void externalizeGivesARealCopy()
    {
        const QUrl plain = QUrl::fromLocalFile(myDir.filePath(QStringLiteral("plain.mp4")));
        QCOMPARE(RkMonolithFile::externalize(plain), plain);

        const QString entry = myDir.filePath(QStringLiteral("clips.lqfx/Contents/clip.final.mp4"));
        QVERIFY(writeEntry(entry, "MOVIE"));
        const QUrl copy = RkMonolithFile::externalize(QUrl::fromLocalFile(entry));
        QVERIFY(copy.isLocalFile());
        const QFileInfo copyInfo(copy.toLocalFile());
        QCOMPARE(copyInfo.absolutePath(), QDir(QDir::tempPath()).absolutePath());
        static const QRegularExpression name(QStringLiteral("^[^.]{6}\\.final\\.mp4$"));
        QVERIFY2(name.match(copyInfo.fileName()).hasMatch(), qPrintable(copyInfo.fileName()));
        QCOMPARE(readFile(copy.toLocalFile()), QByteArray("MOVIE"));

        // Made once: a later change of the entry is not seen, the same copy comes back.
        QVERIFY(writeEntry(entry, "CHANGED"));
        QCOMPARE(RkMonolithFile::externalize(QUrl::fromLocalFile(entry)), copy);
        QCOMPARE(readFile(copy.toLocalFile()), QByteArray("MOVIE"));

        RkMonolithFile::deleteTempFiles();
        QVERIFY(!QFileInfo::exists(copy.toLocalFile()));
        const QUrl fresh = RkMonolithFile::externalize(QUrl::fromLocalFile(entry));
        QCOMPARE(readFile(fresh.toLocalFile()), QByteArray("CHANGED"));
        RkMonolithFile::deleteTempFiles();
    }

    // A copy that cannot be made (the temporary folder is a file) gives no URL and
    // is not remembered: once copies can be made again, the entry gets one.
    void externalizeDoesNotKeepAFailure()
    {
        const QString entry = myDir.filePath(QStringLiteral("failing.lqfx/Contents/clip.mp4"));
        QVERIFY(writeEntry(entry, "CLIP"));
        const QString notAFolder = myDir.filePath(QStringLiteral("tmp-is-a-file"));
        QVERIFY(writeEntry(notAFolder, "x"));
        const QByteArray savedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(notAFolder));
        const QUrl failed = RkMonolithFile::externalize(QUrl::fromLocalFile(entry));
        if (savedTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
        QVERIFY(failed.isEmpty());

        const QUrl made = RkMonolithFile::externalize(QUrl::fromLocalFile(entry));
        QVERIFY(made.isLocalFile());
        QCOMPARE(readFile(made.toLocalFile()), QByteArray("CLIP"));
        RkMonolithFile::deleteTempFiles();
    }

    void convertWritesEveryEntry()
    {
        const QString container = myDir.filePath(QStringLiteral("book.lqfx"));
        // Longer than 43 bytes: the NUL behind it marks its end.
        QByteArray document("<fotobook version=\"4.0\"><page number=\"1\"/></fotobook>");
        QVERIFY(writeEntry(container + QStringLiteral("/Contents/data.lqf"), document));
        QVERIFY(writeEntry(container + QStringLiteral("/Contents/photo.jpg"), "JPEG"));
        RkMonolithFile::closeAll();

        const QString target = myDir.filePath(QStringLiteral("converted/deeper"));
        const QList<QPair<QString, QString>> renamed = RkMonolithFile::convert(container, target);
        QVERIFY(renamed.isEmpty());
        QCOMPARE(readFile(target + QStringLiteral("/data.lqf")), document);
        QCOMPARE(readFile(target + QStringLiteral("/photo.jpg")), QByteArray("JPEG"));
        QByteArray backup = readFile(target + QStringLiteral("/data.lqf~"));
        QCOMPARE(backup.size(), 4194304);
        QCOMPARE(backup.at(0), '\0');
    }

    void convertShortensLongNames()
    {
        const QString container = myDir.filePath(QStringLiteral("long.lqfx"));
        // A target folder of exactly 200 characters.
        QString target = myDir.filePath(QStringLiteral("t"));
        target += QString(200 - target.size(), u'x');
        QCOMPARE(target.size(), 200);
        const QString longJpg = QString(66, u'j') + QStringLiteral(".jpg");
        const QString longTiff = QString(61, u't') + QStringLiteral(".tiff2015");
        const QString fits = QString(56, u'f') + QStringLiteral(".jpg");
        QCOMPARE(fits.size() + target.size(), 260);
        for (const QString& name : {longJpg, longTiff, fits})
            QVERIFY(writeEntry(container + QStringLiteral("/Contents/") + name, name.toUtf8()));
        RkMonolithFile::closeAll();

        const QList<QPair<QString, QString>> renamed = RkMonolithFile::convert(container, target);
        QCOMPARE(renamed.size(), 2);
        QMap<QString, QString> byName;
        for (const auto& pair : renamed)
            byName.insert(pair.first, pair.second);
        QVERIFY(byName.contains(longJpg));
        QVERIFY(byName.contains(longTiff));
        QVERIFY(!byName.contains(fits));
        static const QRegularExpression shortened(QStringLiteral("^j{44}\\(22\\)-[01]\\.jpg$"));
        QVERIFY2(shortened.match(byName.value(longJpg)).hasMatch(), qPrintable(byName.value(longJpg)));
        static const QRegularExpression binary(QStringLiteral("^file-[01]\\.bin$"));
        QVERIFY2(binary.match(byName.value(longTiff)).hasMatch(), qPrintable(byName.value(longTiff)));
        QVERIFY(byName.value(longJpg).section(u'-', -1).left(1) != byName.value(longTiff).mid(5, 1));
        for (const auto& pair : renamed)
            QCOMPARE(readFile(target + u'/' + pair.second), pair.first.toUtf8());
        QCOMPARE(readFile(target + u'/' + fits), fits.toUtf8());
    }

    // Entry names are plain file names; a container naming others must not write
    // outside the target folder.
    void convertStaysInsideTheTarget()
    {
        const QString container = myDir.filePath(QStringLiteral("hostile.lqfx"));
        QVERIFY(writeEntry(container + QStringLiteral("/Contents/fine.jpg"), "FINE"));
        RkMonolithFile::closeAll();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(container).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db,
                              "INSERT INTO Files VALUES('../escaped.txt', 'BAD', 1);"
                              "INSERT INTO Files VALUES('/tmp/absolute-escape.txt', 'BAD', 1);"
                              "INSERT INTO Files VALUES('..', 'BAD', 1);",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
        const QString target = myDir.filePath(QStringLiteral("safe/inner"));
        RkMonolithFile::convert(container, target);
        QCOMPARE(readFile(target + QStringLiteral("/fine.jpg")), QByteArray("FINE"));
        QVERIFY(!QFileInfo::exists(myDir.filePath(QStringLiteral("safe/escaped.txt"))));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("/escaped.txt")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/absolute-escape.txt")));
    }

    void convertOfAnUnreadableContainer()
    {
        const QString bogus = myDir.filePath(QStringLiteral("bogus.lqfx"));
        QFile file(bogus);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'z'));
        file.close();
        const QString target = myDir.filePath(QStringLiteral("empty-target"));
        QVERIFY(RkMonolithFile::convert(bogus, target).isEmpty());
        QVERIFY(QDir(target).exists());
        QVERIFY(QDir(target).isEmpty());
    }
};

RK_REGISTER_TEST(TestRkMonolithFile)
#include "TestRkMonolithFile.moc"
