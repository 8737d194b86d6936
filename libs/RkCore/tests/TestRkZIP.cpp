#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipdir.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include "RkDirectoryConfig.h"
#include "RkResourceFile.h"
#include "RkTestRegistry.h"
#include "RkZIP.h"

namespace {
QStringList theWarnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        theWarnings.append(message);
}

const QDateTime entryTime(QDate(2021, 6, 5), QTime(14, 30, 10));

// Writes an archive holding exactly the given entries, no folder entries.
bool makeArchive(const QString& path, const QList<QPair<QString, QByteArray>>& entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& [name, content] : entries) {
        QuaZipFile file(&zip);
        QuaZipNewInfo info(name);
        info.dateTime = entryTime;
        if (!file.open(QIODevice::WriteOnly, info) || file.write(content) != content.size())
            return false;
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

QByteArray pngBytes()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

class TestRkZIP : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myDir;
    QString at(const QString& name) const { return myDir.path() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(makeArchive(at(QStringLiteral("two.zip")), {{"a.txt", "A"}, {"sub/b.txt", "B"}}));
        QVERIFY(makeArchive(at(QStringLiteral("mixed.zip")),
                            {{"data.xml", "<root version=\"2\"><child/></root>"},
                             {"broken.xml", "<root><open></root>"},
                             {"Pic.png", pngBytes()},
                             {"noext", pngBytes()}}));
        QVERIFY(makeArchive(at(QStringLiteral("evil.zip")),
                            {{"../x.txt", "up"}, {"/abs.txt", "abs"}, {"link/y.txt", "detour"}, {"ok.txt", "ok"}}));
    }

    void openModes()
    {
        RkZIP zip(QFileInfo(at(QStringLiteral("two.zip"))));
        QVERIFY(!zip.open(RkZIP::OpenMode(3)));
        QVERIFY(!zip.open(RkZIP::OpenMode(0)));
        QVERIFY(zip.open(RkZIP::Unzip));
        QCOMPARE(zip.getZIPError(), 0);
        QStringList names = zip.getFileNameList();
        names.sort();
        QCOMPARE(names, (QStringList{"a.txt", "sub/b.txt"}));
        QuaZipDir root = zip.rootDir();
        QVERIFY(root.exists());
        QVERIFY(root.cd(QStringLiteral("sub")));
        QCOMPARE(root.entryList(QDir::Files), QStringList{QStringLiteral("b.txt")});
        QVERIFY(!root.cd(QStringLiteral("none")));

        // Unpacking opens the archive itself.
        QTemporaryDir target;
        QVERIFY(!zip.unzipToDir(QDir(target.path())));
        zip.close();
        QVERIFY(zip.unzipToDir(QDir(target.path())));

        RkZIP created(QFileInfo(at(QStringLiteral("new.zip"))));
        QVERIFY(created.open(RkZIP::Create));
        created.close();
        QVERIFY(QFileInfo::exists(at(QStringLiteral("new.zip"))));
    }

    void unzipKeepsFoldersAndTimes()
    {
        QTemporaryDir target;
        RkZIP zip(QFileInfo(at(QStringLiteral("two.zip"))));
        QSignalSpy progress(&zip, &RkZIP::unzipProgress);
        QStringList names;
        QVERIFY(zip.unzipToDir(QDir(target.path()), &names));
        QCOMPARE(names, (QStringList{target.path() + "/a.txt", target.path() + "/sub/b.txt"}));
        QCOMPARE(progress.size(), 2);
        QCOMPARE(progress.at(0), (QVariantList{qint64(1), qint64(2)}));
        QCOMPARE(progress.at(1), (QVariantList{qint64(2), qint64(2)}));
        QFile b(target.path() + "/sub/b.txt");
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("B"));
        QCOMPARE(QFileInfo(b).lastModified(), entryTime);
    }

    void unzipFlat()
    {
        QTemporaryDir target;
        RkZIP zip(QFileInfo(at(QStringLiteral("two.zip"))));
        QStringList names;
        QVERIFY(zip.unzipToDirFlat(QDir(target.path()), &names));
        QCOMPARE(names, (QStringList{target.path() + "/a.txt", target.path() + "/b.txt"}));
        QVERIFY(QFileInfo::exists(target.path() + "/b.txt"));
        QVERIFY(!QFileInfo::exists(target.path() + "/sub"));
    }

    void nothingIsWrittenOutsideTheTarget()
    {
        QTemporaryDir outer;
        const QString target = outer.path() + "/t";
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QDir().mkpath(outer.path() + "/elsewhere"));
        QVERIFY(QFile::link(outer.path() + "/elsewhere", target + "/link"));
        RkZIP zip(QFileInfo(at(QStringLiteral("evil.zip"))));
        QStringList names;
        QVERIFY(zip.unzipToDir(QDir(target), &names));
        QCOMPARE(names, QStringList{target + "/ok.txt"});
        QVERIFY(!QFileInfo::exists(outer.path() + "/x.txt"));
        QVERIFY(!QFileInfo::exists(outer.path() + "/elsewhere/y.txt"));
        QVERIFY(!QFileInfo::exists(target + "/abs.txt"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/abs.txt")));

        QTemporaryDir flat;
        QStringList flatNames;
        QVERIFY(zip.unzipToDirFlat(QDir(flat.path()), &flatNames));
        // Without folders every entry lands in the target by its file name.
        QVERIFY(!QFileInfo::exists(QFileInfo(flat.path()).absolutePath() + "/x.txt"));
        flatNames.sort();
        QCOMPARE(flatNames, (QStringList{flat.path() + "/abs.txt", flat.path() + "/ok.txt",
                                         flat.path() + "/x.txt", flat.path() + "/y.txt"}));
    }

    void linkAtAnEntrysPlaceIsReplaced()
    {
        QTemporaryDir outer;
        const QString target = outer.path() + "/t";
        QVERIFY(QDir().mkpath(target));
        QFile precious(outer.path() + "/precious.txt");
        QVERIFY(precious.open(QIODevice::WriteOnly) && precious.write("PRECIOUS") == 8);
        precious.close();
        QVERIFY(QFile::link(precious.fileName(), target + "/a.txt"));

        RkZIP zip(QFileInfo(at(QStringLiteral("two.zip"))));
        QVERIFY(zip.unzipToDir(QDir(target), nullptr));
        QVERIFY(precious.open(QIODevice::ReadOnly));
        QCOMPARE(precious.readAll(), QByteArray("PRECIOUS"));
        QVERIFY(!QFileInfo(target + "/a.txt").isSymLink());
        QFile written(target + "/a.txt");
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("A"));
    }

    void unzipFailures()
    {
        QTemporaryDir target;
        QFile blocker(target.path() + "/sub");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RkZIP zip(QFileInfo(at(QStringLiteral("two.zip"))));
        QVERIFY(!zip.unzipToDir(QDir(target.path())));

        RkZIP missing(QFileInfo(at(QStringLiteral("missing.zip"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^-- could not open .*missing.zip. QuaZip error: ")));
        QVERIFY(!missing.unzipToDir(QDir(target.path())));
        missing.setFile(QFileInfo(at(QStringLiteral("two.zip"))));
        QVERIFY(missing.open(RkZIP::Unzip));
    }

    void readingEntries()
    {
        RkZIP zip(QFileInfo(at(QStringLiteral("mixed.zip"))));
        QVERIFY(zip.open(RkZIP::Unzip));
        QCOMPARE(zip.createSymbolicName(QStringLiteral("data.xml")), at(QStringLiteral("mixed.zip")) + ":data.xml");

        const QDomElement root = zip.readXml(QStringLiteral("data.xml"));
        QCOMPARE(root.tagName(), QStringLiteral("root"));
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("2"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("mixed.zip:broken.xml")));
        QVERIFY(zip.readXml(QStringLiteral("broken.xml")).isNull());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^unable to find file pic.png. Error: ")));
        QVERIFY(zip.fileContent(QStringLiteral("pic.png")).isEmpty());
        QCOMPARE(zip.fileContent(QStringLiteral("Pic.png")), pngBytes());
        QCOMPARE(RkZIP::fileContent(QFileInfo(at(QStringLiteral("mixed.zip"))), QStringLiteral("pic.png")), pngBytes());
        QVERIFY(RkZIP::fileContent(QFileInfo(at(QStringLiteral("mixed.zip"))), QStringLiteral("none")).isEmpty());

        QCOMPARE(zip.guessFormatFromFileSuffix(QStringLiteral("a/b.png")), QStringLiteral(".png"));
        QCOMPARE(zip.guessFormatFromFileSuffix(QStringLiteral("noext")), QStringLiteral("noext"));
        QCOMPARE(zip.readImage(QStringLiteral("Pic.png")).size(), QSize(3, 2));
        QCOMPARE(zip.readImage(QStringLiteral("noext")).size(), QSize(3, 2));
        QCOMPARE(zip.readImage(QStringLiteral("noext"), "jpg").size(), QSize(3, 2));
        QVERIFY(zip.toImage(QByteArray("no image"), QStringLiteral("png")).isNull());
    }

    void resourceArchives()
    {
        // A resource folder of the test's own, never the program's folder.
        RkDirectoryConfig* folders = RkDirectoryConfig::instance();
        const QString previous = folders->resourcePath();
        QVERIFY(folders->setResourcePath(myDir.path()));
        RkResourceFile resource;
        resource.setFileName(QStringLiteral("testpack"));
        const QFileInfo where = resource.fileInfo(false, QString());

        theWarnings.clear();
        const QtMessageHandler old = qInstallMessageHandler(collectWarnings);
        RkZIP* missing = RkZIP::openZipFile(resource);
        qInstallMessageHandler(old);
        QVERIFY(!missing);
        QCOMPARE(theWarnings.size(), 1);
        QVERIFY(theWarnings.first().startsWith(QStringLiteral("unable to open file %1: ").arg(where.absoluteFilePath())));

        QVERIFY(QDir().mkpath(where.absolutePath()));
        QVERIFY(makeArchive(where.absoluteFilePath(), {{"inside.txt", "in"}}));
        std::unique_ptr<RkZIP> zip(RkZIP::openZipFile(resource));
        folders->setResourcePath(previous);
        QVERIFY(zip);
        QCOMPARE(zip->fileContent(QStringLiteral("inside.txt")), QByteArray("in"));
    }

    void packing()
    {
        QDir().mkpath(at(QStringLiteral("in/deep")));
        for (const char* name : {"in/one.log", "in/deep/two.log"}) {
            QFile file(at(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        QVERIFY(RkZIP::zipFile(QFileInfo(at(QStringLiteral("in/one.log"))), QFileInfo(at(QStringLiteral("single.zip")))));
        QCOMPARE(RkZIP::fileContent(QFileInfo(at(QStringLiteral("single.zip"))), QStringLiteral("one.log")), QByteArray("in/one.log"));

        QVERIFY(RkZIP::zipFiles(QList<QFileInfo>{QFileInfo(at(QStringLiteral("in/one.log"))),
                                                 QFileInfo(at(QStringLiteral("in/deep/two.log")))},
                                QFileInfo(at(QStringLiteral("logs.zip")))));
        RkZIP zip(QFileInfo(at(QStringLiteral("logs.zip"))));
        QVERIFY(zip.open(RkZIP::Unzip));
        QStringList names = zip.getFileNameList();
        names.sort();
        QCOMPARE(names, (QStringList{"one.log", "two.log"}));
        QVERIFY(!RkZIP::zipFiles(QStringList{at(QStringLiteral("in/missing.log"))}, QFileInfo(at(QStringLiteral("bad.zip")))));
    }
};

RK_REGISTER_TEST(TestRkZIP)
#include "TestRkZIP.moc"
