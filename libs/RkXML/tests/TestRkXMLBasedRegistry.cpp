#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "RkFileSystemWatcher.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"
#include "RkXMLBasedRegistry.h"

namespace {
// A registry that remembers what it was handed; a file whose content is
// "reject" is not taken.
class SampleRegistry : public RkXMLBasedRegistry
{
public:
    SampleRegistry(const QList<QDir>& folders, bool newestOnly, const QStringList& patterns = {})
        : RkXMLBasedRegistry("XmL", newestOnly), myFolders(folders), myPatterns(patterns)
    {
    }

    bool parseXML(const QFileInfo& file, bool changed) override
    {
        myParsed.append(file.absoluteFilePath());
        myChanged.append(changed);
        QFile reading(file.absoluteFilePath());
        if (!reading.open(QIODevice::ReadOnly))
            return false;
        return reading.readAll() != "reject";
    }
    QList<QDir> supervisedDirectories() const override { return myFolders; }
    QStringList nameFilter() const override
    {
        return myPatterns.isEmpty() ? RkXMLBasedRegistry::nameFilter() : myPatterns;
    }

    QList<QDir> myFolders;
    QStringList myPatterns;
    QStringList myParsed;
    QList<bool> myChanged;
};

void writeFile(const QString& path, const QByteArray& content, const QDateTime& modified = QDateTime())
{
    QVERIFY(RkXMLTestHelpers::writeFile(path, content));
    if (modified.isValid()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
    }
}
} // namespace

class TestRkXMLBasedRegistry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir myDir;
    QString path(const QString& relative) const { return QDir(myDir.path()).absoluteFilePath(relative); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        const QDateTime newer = QDateTime::currentDateTime().addDays(-1);
        writeFile(path("ra/a.xml"), "a old", old);
        writeFile(path("rb/a.xml"), "a new", newer);
        writeFile(path("ra/deep/er/b.xml"), "b");
        writeFile(path("rb/c.xml"), "c");
        writeFile(path("rb/note.txt"), "not supervised");
        writeFile(path("rb/reject.xml"), "reject");
    }

    void suffixIsLowerCased()
    {
        SampleRegistry registry({}, false);
        QCOMPARE(registry.fileSuffix(), QString("xml"));
        QCOMPARE(registry.nameFilter(), QStringList({"*.xml"}));
    }

    void sortOrder()
    {
        QList<QFileInfo> files{QFileInfo("/r/a/y.xml"), QFileInfo("/r/c.xml"), QFileInfo("/r/b/x.xml"),
                               QFileInfo("/r/B/z.xml")};
        std::stable_sort(files.begin(), files.end(), &RkXMLBasedRegistry::sortStyleFileNames);
        QStringList paths;
        for (const QFileInfo& file : files)
            paths.append(file.absoluteFilePath());
        QCOMPARE(paths, QStringList({"/r/c.xml", "/r/B/z.xml", "/r/b/x.xml", "/r/a/y.xml"}));
    }

    void newestOnlyKeepsTheNewerFile()
    {
        SampleRegistry registry({QDir(path("ra")), QDir(path("rb"))}, true);
        const QList<QFileInfo> files = registry.supervisedFiles(true);
        QStringList paths;
        for (const QFileInfo& file : files)
            paths.append(file.absoluteFilePath());
        // Sorted: shorter first, equal lengths descending without regard to case.
        QCOMPARE(paths, QStringList({path("rb/c.xml"), path("rb/a.xml"), path("rb/reject.xml"),
                                     path("ra/deep/er/b.xml")}));
    }

    void withoutNewestOnlyBothAreLoaded()
    {
        SampleRegistry registry({QDir(path("ra")), QDir(path("rb"))}, false);
        registry.init();
        QCOMPARE(registry.myParsed, QStringList({path("rb/c.xml"), path("rb/a.xml"), path("ra/a.xml"),
                                                 path("rb/reject.xml"), path("ra/deep/er/b.xml")}));
        QVERIFY(!registry.myChanged.contains(true));
    }

    void initActsOnce()
    {
        SampleRegistry registry({QDir(path("ra")), QDir(path("rb"))}, true);
        QSignalSpy reloaded(&registry, &RkXMLBasedRegistry::reloaded);
        registry.init();
        QCOMPARE(registry.myParsed.size(), 4);
        QVERIFY(!registry.myParsed.contains(path("ra/a.xml")));
        registry.init();
        QCOMPARE(registry.myParsed.size(), 4);
        QCOMPARE(reloaded.count(), 0);
    }

    void changedFiles_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("parsed");
        QTest::addColumn<bool>("reloaded");
        const QString a = path("rb/a.xml");
        QTest::newRow("supervised file") << QStringList{a} << QStringList{a} << QStringList{a} << true;
        QTest::newRow("other suffix") << QStringList{path("rb/note.txt")} << QStringList() << QStringList() << false;
        QTest::newRow("outside the folders") << QStringList{path("outside.xml")} << QStringList{path("outside.xml")}
                                             << QStringList() << false;
        QTest::newRow("sibling with the same prefix")
            << QStringList{path("rb2/x.xml")} << QStringList{path("rb2/x.xml")} << QStringList() << false;
        QTest::newRow("deleted file") << QStringList{path("rb/gone.xml")} << QStringList{path("rb/gone.xml")}
                                      << QStringList() << false;
        QTest::newRow("not taken") << QStringList{path("rb/reject.xml")} << QStringList{path("rb/reject.xml")}
                                   << QStringList{path("rb/reject.xml")} << false;
        QTest::newRow("one of two taken") << QStringList{path("rb/reject.xml"), path("ra/deep/er/b.xml")}
                                          << QStringList{path("rb/reject.xml"), path("ra/deep/er/b.xml")}
                                          << QStringList{path("rb/reject.xml"), path("ra/deep/er/b.xml")} << true;
    }
    void changedFiles()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, parsed);
        QFETCH(bool, reloaded);
        writeFile(path("outside.xml"), "x");
        writeFile(path("rb2/x.xml"), "x");
        SampleRegistry registry({QDir(path("ra")), QDir(path("rb"))}, true);
        QSignalSpy spy(&registry, &RkXMLBasedRegistry::reloaded);
        QCOMPARE(registry.readChangedFiles(paths), kept);
        QCOMPARE(registry.myParsed, parsed);
        QVERIFY(!registry.myChanged.contains(false));
        QCOMPARE(spy.count(), reloaded ? 1 : 0);
    }

    void pathMatchingTwoPatternsIsListedTwice()
    {
        SampleRegistry registry({QDir(path("rb"))}, false, {"*.xml", "c.*"});
        const QStringList kept = registry.readChangedFiles({path("rb/c.xml"), path("rb/a.xml")});
        QCOMPARE(kept, QStringList({path("rb/c.xml"), path("rb/c.xml"), path("rb/a.xml")}));
        QCOMPARE(registry.myParsed.size(), 3);
    }

    void watcherNotificationsReachTheRegistry()
    {
        SampleRegistry registry({QDir(path("rb"))}, false);
        registry.init();
        registry.myParsed.clear();
        QSignalSpy spy(&registry, &RkXMLBasedRegistry::reloaded);
        RkFileSystemWatcher::instance()->notifyThatThisFilesHavechanged({path("rb/c.xml")});
        QTRY_COMPARE_WITH_TIMEOUT(registry.myParsed, QStringList({path("rb/c.xml")}), 10000);
        QCOMPARE(spy.count(), 1);
    }

    void watchedFileChangeIsTakenIn()
    {
        const QString file = path("rw/w.xml");
        writeFile(file, "first");
        SampleRegistry registry({QDir(path("rw"))}, false);
        registry.init();
        QCOMPARE(registry.myParsed, QStringList({file}));
        RkFileSystemWatcher::instance()->addFile(file, WatchFiles);
        QTRY_VERIFY_WITH_TIMEOUT(registry.myParsed.size() >= 2, 10000);
        registry.myParsed.clear();
        // The file changes on disk: the watcher reports it, the registry reads it again.
        QTest::qWait(50);
        writeFile(file, "second");
        QTRY_VERIFY_WITH_TIMEOUT(registry.myParsed.contains(file), 15000);
        QVERIFY(!registry.myChanged.isEmpty() && registry.myChanged.last());
    }
};

RK_REGISTER_TEST(TestRkXMLBasedRegistry)
#include "TestRkXMLBasedRegistry.moc"
