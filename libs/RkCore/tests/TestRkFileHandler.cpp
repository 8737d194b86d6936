#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

#include "RkErrorHistory.h"
#include "RkFileHandler.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {
using RkTestHelpers::readAll;
using RkTestHelpers::writeFile;
} // namespace

class TestRkFileHandler : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myDir;
    QString at(const QString& name) const { return myDir.path() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void init() { RkFileHandler::recursiveRemove(QDir(myDir.path()), true); }

    void mkPathReportsAFileInTheWay()
    {
        QVERIFY(RkFileHandler::mkPath(at(QStringLiteral("a/b/c"))));
        QVERIFY(QFileInfo(at(QStringLiteral("a/b/c"))).isDir());
        QVERIFY(RkFileHandler::mkPath(QDir(at(QStringLiteral("a/b")))));

        QVERIFY(writeFile(at(QStringLiteral("blocker"))));
        RkErrorHistory history;
        QVERIFY(!RkFileHandler::mkPath(at(QStringLiteral("blocker/sub")), &history));
        QCOMPARE(history.toStringList(ERROR_TYPE_MASK_ALL).size(), 1);
        QVERIFY(history.toString().contains(at(QStringLiteral("blocker/sub"))));
        QVERIFY(!RkFileHandler::mkPath(at(QStringLiteral("blocker/sub")))); // without a history
    }

    void copyFileOntoItselfLeavesIt()
    {
        QVERIFY(writeFile(at(QStringLiteral("self.txt")), "keep"));
        QVERIFY(RkFileHandler::copyFile(QFileInfo(at(QStringLiteral("self.txt"))),
                                        QFileInfo(at(QStringLiteral("./self.txt")))));
        QCOMPARE(readAll(at(QStringLiteral("self.txt"))), QByteArray("keep"));
    }

    void copyFileReplacesAndCreatesFolders()
    {
        QVERIFY(writeFile(at(QStringLiteral("src.txt")), "new"));
        QVERIFY(writeFile(at(QStringLiteral("dst.txt")), "old"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("löscht bereits vorhandene Datei %1 weil sie überschrieben werden soll.")
                                                          .arg(at(QStringLiteral("dst.txt")))));
        QVERIFY(RkFileHandler::copyFile(QFileInfo(at(QStringLiteral("src.txt"))), QFileInfo(at(QStringLiteral("dst.txt")))));
        QCOMPARE(readAll(at(QStringLiteral("dst.txt"))), QByteArray("new"));

        QVERIFY(RkFileHandler::copyFile(QFileInfo(at(QStringLiteral("src.txt"))),
                                        QFileInfo(at(QStringLiteral("deep/er/dst.txt")))));
        QCOMPARE(readAll(at(QStringLiteral("deep/er/dst.txt"))), QByteArray("new"));
    }

    void copyFileFailures()
    {
        QVERIFY(writeFile(at(QStringLiteral("src.txt")), "new"));
        // A folder with content where the target file must go cannot be removed.
        QVERIFY(writeFile(at(QStringLiteral("dir.txt/inside"))));
        RkErrorHistory history;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Kann nicht kopieren, weil zu überschreibende Datei %1 nicht gelöscht werden konn.")
                                                          .arg(at(QStringLiteral("dir.txt")))));
        QVERIFY(!RkFileHandler::copyFile(QFileInfo(at(QStringLiteral("src.txt"))), QFileInfo(at(QStringLiteral("dir.txt"))), &history));
        QCOMPARE(history.toStringList(ERROR_TYPE_MASK_ALL).size(), 1);
        QVERIFY(QFileInfo(at(QStringLiteral("dir.txt/inside"))).isFile());

        // A missing source is not "the same file" as a missing target.
        RkErrorHistory missing;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral(" %1 >>> %2 failed.")
                                                          .arg(at(QStringLiteral("none")), at(QStringLiteral("none2")))));
        QVERIFY(!RkFileHandler::copyFile(QFileInfo(at(QStringLiteral("none"))), QFileInfo(at(QStringLiteral("none2"))), &missing));
        QCOMPARE(missing.toStringList(ERROR_TYPE_MASK_ALL).size(), 1);

        // The target's folder cannot be made: a file stands in the way.
        QVERIFY(writeFile(at(QStringLiteral("plain"))));
        RkErrorHistory blocked;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(">>> .*plain/x.txt failed")));
        QVERIFY(!RkFileHandler::copyFile(QFileInfo(at(QStringLiteral("src.txt"))), QFileInfo(at(QStringLiteral("plain/x.txt"))), &blocked));
        QCOMPARE(blocked.toStringList(ERROR_TYPE_MASK_ALL).size(), 1);
    }

    void copyTreeSkipsCvsAndHidden()
    {
        QVERIFY(writeFile(at(QStringLiteral("tree/a.jpg"))));
        QVERIFY(writeFile(at(QStringLiteral("tree/b.txt"))));
        QVERIFY(writeFile(at(QStringLiteral("tree/.hidden.jpg"))));
        QVERIFY(writeFile(at(QStringLiteral("tree/sub/c.jpg"))));
        QVERIFY(writeFile(at(QStringLiteral("tree/sub/deeper/d.JPG"))));
        QVERIFY(writeFile(at(QStringLiteral("tree/CVS/e.jpg"))));
        QVERIFY(QFile::link(at(QStringLiteral("tree/sub")), at(QStringLiteral("tree/link"))));

        RkFileHandler handler;
        QProgressDialog progress;
        QVERIFY(handler.copyTree(at(QStringLiteral("tree")), at(QStringLiteral("copy")), {QStringLiteral("*.jpg")}, &progress));
        QCOMPARE(progress.maximum(), 3);
        QVERIFY(QFileInfo::exists(at(QStringLiteral("copy/a.jpg"))));
        QVERIFY(QFileInfo::exists(at(QStringLiteral("copy/sub/c.jpg"))));
        QVERIFY(QFileInfo::exists(at(QStringLiteral("copy/sub/deeper/d.JPG"))));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("copy/b.txt"))));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("copy/.hidden.jpg"))));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("copy/CVS"))));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("copy/link"))));

        QCOMPARE(handler.copyTreeDirectories(at(QStringLiteral("tree")), at(QStringLiteral("all")), {}), 4u);
        QVERIFY(handler.copyTree(at(QStringLiteral("missing")), at(QStringLiteral("x")), {}));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("x"))));
    }

    void cancellingTheProgressStopsTheCopy()
    {
        for (const char* name : {"a", "b", "c"})
            QVERIFY(writeFile(at(QStringLiteral("tree/%1.txt").arg(QLatin1String(name)))));
        RkFileHandler handler;
        QProgressDialog progress;
        // Delivered when the copy lets events through after its first file.
        QMetaObject::invokeMethod(&progress, &QProgressDialog::cancel, Qt::QueuedConnection);
        QVERIFY(!handler.copyTree(at(QStringLiteral("tree")), at(QStringLiteral("copy")), {}, &progress));
        QCOMPARE(QDir(at(QStringLiteral("copy"))).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
    }

    void recursiveRemove()
    {
        QVERIFY(writeFile(at(QStringLiteral("gone/a.txt"))));
        QVERIFY(writeFile(at(QStringLiteral("gone/jpg"))));
        QVERIFY(writeFile(at(QStringLiteral("gone/sub/b.jpg"))));
        QVERIFY(writeFile(at(QStringLiteral("outside/keep.txt"))));
        QVERIFY(QFile::link(at(QStringLiteral("outside")), at(QStringLiteral("gone/sub/link"))));
        RkFileHandler::recursiveRemove(QDir(at(QStringLiteral("gone"))), true);
        QVERIFY(QFileInfo(at(QStringLiteral("gone"))).isDir());
        QVERIFY(QDir(at(QStringLiteral("gone"))).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        QVERIFY(QFileInfo::exists(at(QStringLiteral("outside/keep.txt"))));

        RkFileHandler::recursiveRemove(at(QStringLiteral("gone")));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("gone"))));

        // A hidden file stays, and with it its folders.
        QVERIFY(writeFile(at(QStringLiteral("held/sub/.hidden"))));
        QVERIFY(writeFile(at(QStringLiteral("held/visible"))));
        RkFileHandler::recursiveRemove(at(QStringLiteral("held")));
        QVERIFY(QFileInfo::exists(at(QStringLiteral("held/sub/.hidden"))));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("held/visible"))));
    }

    void readAndWrite()
    {
        QVERIFY(RkFileHandler::writeBinaryFile(QFileInfo(at(QStringLiteral("bin"))), QByteArray("\0\1\2", 3)));
        QCOMPARE(RkFileHandler::readBinaryFile(QFileInfo(at(QStringLiteral("bin")))), QByteArray("\0\1\2", 3));
        // Nobody but the owner may change what was written.
        QVERIFY(!(QFile::permissions(at(QStringLiteral("bin"))) & (QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        QVERIFY(!RkFileHandler::writeBinaryFile(QFileInfo(at(QStringLiteral("no/such/folder/bin"))), "x"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Konnte Datei nicht öffnen: .*missing ")));
        QVERIFY(RkFileHandler::readBinaryFile(QFileInfo(at(QStringLiteral("missing")))).isEmpty());

        QVERIFY(writeFile(at(QStringLiteral("lines.txt")), "eins\nzwei\r\ndrei äöü"));
        QCOMPARE(RkFileHandler::readTextFile(QFileInfo(at(QStringLiteral("lines.txt")))),
                 (QStringList{"eins", "zwei", QStringLiteral("drei äöü")}));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Could not open file %1").arg(at(QStringLiteral("missing")))));
        QVERIFY(RkFileHandler::readTextFile(QFileInfo(at(QStringLiteral("missing")))).isEmpty());
    }

    void htmlSourcesPointIntoTheFolder()
    {
        QVERIFY(writeFile(at(QStringLiteral("h/page.html")), "<img src=\"img/a.png\">\n<img src=  \"b.png\"><a href=\"x\">"));
        RkFileHandler handler;
        const QString html = handler.readHtmlFile(QFileInfo(at(QStringLiteral("h/page.html"))));
        QCOMPARE(html, QStringLiteral("<img src=\"%1/img/a.png\">\n<img src=\"%1/b.png\"><a href=\"x\">").arg(at(QStringLiteral("h"))));

        // A folder name that looks like a group reference stays as it is.
        QVERIFY(writeFile(at(QStringLiteral("\\1/p.html")), "<img src=\"a.png\">"));
        QCOMPARE(handler.readHtmlFile(QFileInfo(at(QStringLiteral("\\1/p.html")))),
                 QStringLiteral("<img src=\"%1/a.png\">").arg(at(QStringLiteral("\\1"))));
    }

    void folderTests()
    {
        bool found = true;
        // Whole path components: "/a/bc" does not lie in "/a/b".
        QCOMPARE(RkFileHandler::parentDirectoryOf(QStringLiteral("/a/bc/x"), {"/q", "/a/b", "/a"}, &found), QStringLiteral("/a"));
        QVERIFY(found);
        QCOMPARE(RkFileHandler::parentDirectoryOf(QStringLiteral("/a/b/x"), {"/q", "/a/b/", "/a"}, &found), QStringLiteral("/a/b/"));
        QVERIFY(RkFileHandler::isPathInFolder(QStringLiteral("/a/b"), QStringLiteral("/a/b")));
        QVERIFY(!RkFileHandler::isPathInFolder(QStringLiteral("/a/bc"), QStringLiteral("/a/b")));
        QVERIFY(!RkFileHandler::isPathInFolder(QStringLiteral("/a/bc"), QString()));
        QVERIFY(!RkFileHandler::isInFolder(QFileInfo(QStringLiteral("/a/bc/c.jpg")), QStringList{"/a/b"}));
        QCOMPARE(RkFileHandler::parentDirectoryOf(QStringLiteral("/z/x"), {"/q"}, &found), QStringLiteral("/z/x"));
        QVERIFY(!found);
        QCOMPARE(RkFileHandler::parentDirectoryOf(QDir(QStringLiteral("/a/b/c")), {QDir(QStringLiteral("/a/b"))}, &found).absolutePath(),
                 QStringLiteral("/a/b"));
        QVERIFY(found);
        QVERIFY(RkFileHandler::isInFolder(QFileInfo(QStringLiteral("/a/b/c.jpg")), QStringList{"/a"}));
        QVERIFY(!RkFileHandler::isInFolder(QFileInfo(QStringLiteral("/a/b/c.jpg")), QList<QDir>{QDir(QStringLiteral("/x"))}));
        QCOMPARE(RkFileHandler::convertQDirList2QStringList({QDir(QStringLiteral("/a")), QDir(QStringLiteral("/b/c"))}),
                 (QStringList{"/a", "/b/c"}));
    }

    void subfolders()
    {
        QDir(myDir.path()).mkpath(QStringLiteral("s/one/leaf1"));
        QDir(myDir.path()).mkpath(QStringLiteral("s/one/leaf2"));
        QDir(myDir.path()).mkpath(QStringLiteral("s/two"));
        QDir(myDir.path()).mkpath(QStringLiteral("s/.hidden"));
        QStringList direct = RkFileHandler::convertQDirList2QStringList(RkFileHandler::subDirs(QDir(at(QStringLiteral("s")))));
        direct.sort();
        QCOMPARE(direct, (QStringList{at(QStringLiteral("s/one")), at(QStringLiteral("s/two"))}));
        QStringList leaves = RkFileHandler::convertQDirList2QStringList(RkFileHandler::subDirsRecursive(QDir(at(QStringLiteral("s")))));
        leaves.sort();
        QCOMPARE(leaves, (QStringList{at(QStringLiteral("s/one/leaf1")), at(QStringLiteral("s/one/leaf2")), at(QStringLiteral("s/two"))}));
        QCOMPARE(RkFileHandler::convertQDirList2QStringList(RkFileHandler::subDirsRecursive(QDir(at(QStringLiteral("s/two"))))),
                 QStringList{at(QStringLiteral("s/two"))});
    }

    void relativeResourceReference_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("deep") << "/x/y/photos/p1.jpg" << "photos/p1.jpg";
        QTest::newRow("two parts") << "photos/p1.jpg" << "photos/p1.jpg";
        QTest::newRow("no slash") << "p1.jpg" << "p1.jpg";
        QTest::newRow("root only") << "/p1.jpg" << "p1.jpg";
        QTest::newRow("root folder") << "/photos/p1.jpg" << "photos/p1.jpg";
    }
    void relativeResourceReference()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(RkFileHandler::makeRelativeResourceReference(path), expected);
    }
};

RK_REGISTER_TEST(TestRkFileHandler)
#include "TestRkFileHandler.moc"
