#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "RkJigRegistry.h"
#include "RkJigStatusRepository.h"
#include "RkJigTestDoubles.h"
#include "RkTestRegistry.h"

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// Clearing the recycle bin removes files for good; the names come from
// downloaded design elements, so only files of the writable folder may go.
class TestRkRecycleBin : public QObject
{
    Q_OBJECT

    RkTestJigRegistry myCliparts{{RkJigType(JigTypeClipart)}};
    std::unique_ptr<QTemporaryDir> myFolder;
    std::unique_ptr<RkJigStatusRepository> myRepository;

    QString writable(const QString& name = QString()) const
    {
        return myFolder->filePath(name.isEmpty() ? QStringLiteral("B") : QStringLiteral("B/") + name);
    }
    QString outside(const QString& name) const { return myFolder->filePath(name); }

    // A loaded clipart in the recycle bin with the given files.
    RkTestJig* binnedJig(int id, const QStringList& files)
    {
        auto* jig = new RkTestJig(JigTypeClipart, id);
        jig->setParent(this);
        for (const QString& file : files)
            jig->myFiles.append(QFileInfo(file));
        myCliparts.myJigs.append(jig);
        myRepository->setStatus(jig->createKey(), RkJigStatus(JIG_STATUS_RECYCLE_BIN));
        return jig;
    }

    RkJigStatus statusOf(const RkJig* jig) const { return myRepository->status(jig->createKey()); }

private Q_SLOTS:
    void initTestCase() { RkJigRegistry::instance()->addRegistry(&myCliparts); }

    void init()
    {
        myFolder = std::make_unique<QTemporaryDir>();
        QDir().mkpath(writable());
        myRepository = std::make_unique<RkJigStatusRepository>(writable("recycle_bin.xml"),
                                                                outside("old/recycle_bin.xml"), writable());
        myCliparts.myJigs.clear();
    }

    void cleanup()
    {
        myRepository.reset();
        qDeleteAll(findChildren<RkJig*>());
    }

    void fileInTheWritableFolderIsRemoved()
    {
        const QString file = writable("cliparts/leaf/leaf.svg");
        touch(file);
        touch(writable("cliparts/other.svg"));
        RkTestJig* jig = binnedJig(10, {file});
        QCOMPARE(myRepository->clearRecycleBin({}), 0);
        QVERIFY(!QFileInfo::exists(file));
        // The emptied folder goes, its non-empty parent stays.
        QVERIFY(!QFileInfo::exists(writable("cliparts/leaf")));
        QVERIFY(QFileInfo::exists(writable("cliparts/other.svg")));
        QCOMPARE(statusOf(jig), RkJigStatus(JIG_STATUS_DELETED));
        // Saved at once.
        QCOMPARE(RkJigStatusRepository(writable("recycle_bin.xml"), outside("old/x.xml"), writable()).status(jig->createKey()),
                 RkJigStatus(JIG_STATUS_DELETED));
    }

    void fileOfTheCatalogueStays()
    {
        const QString file = outside("catalogue/leaf.svg");
        touch(file);
        RkTestJig* jig = binnedJig(11, {file});
        QCOMPARE(myRepository->clearRecycleBin({}), 0);
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(statusOf(jig), RkJigStatus(JIG_STATUS_HIDDEN));
    }

    void elementInUseIsKept()
    {
        const QString file = writable("cliparts/used.svg");
        touch(file);
        RkTestJig* jig = binnedJig(12, {file});
        QCOMPARE(myRepository->clearRecycleBin({jig->createKey()}), 1);
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(statusOf(jig), RkJigStatus(JIG_STATUS_RECYCLE_BIN));
    }

    void elementNotLoadedWaitsForALaterClearing()
    {
        const QString file = writable("cliparts/late.svg");
        touch(file);
        RkTestJig jig(JigTypeClipart, 13);
        jig.myFiles = {QFileInfo(file)};
        myRepository->setStatus(jig.createKey(), RkJigStatus(JIG_STATUS_RECYCLE_BIN));
        QTest::ignoreMessage(QtWarningMsg, "(not loaded): 13 clipart");
        QCOMPARE(myRepository->clearRecycleBin({}), 0);
        QCOMPARE(myRepository->status(jig.createKey()), RkJigStatus(JIG_STATUS_TO_BE_DELETED));
        QVERIFY(QFileInfo::exists(file));

        myCliparts.myJigs.append(&jig);
        QCOMPARE(myRepository->clearRecycleBin({}), 0);
        myCliparts.myJigs.removeAll(&jig);
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(myRepository->status(jig.createKey()), RkJigStatus(JIG_STATUS_DELETED));
    }

    void effectiveJigsAreCleared()
    {
        const QString file = writable("styles/page.xml");
        touch(file);
        auto* page = new RkTestJig(JigTypeClipart, 15, QStringLiteral("page"));
        page->setParent(this);
        page->myFiles = {QFileInfo(file)};
        RkTestJig* style = binnedJig(14, {});
        style->myEffective = {page};
        myRepository->clearRecycleBin({});
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(statusOf(page), RkJigStatus(JIG_STATUS_DELETED));
    }

    // Paths that merely start with the writable folder's text, or reach out of
    // it, are not in it.
    void filesOutsideByPathTricksStay_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("named");
        QTest::newRow("dot-dot") << "Documents/letter.txt" << "B/../Documents/letter.txt";
        QTest::newRow("sibling folder") << "B2/letter.txt" << "B2/letter.txt";
        QTest::newRow("dot-dot below") << "Documents/letter.txt" << "B/cliparts/../../Documents/letter.txt";
    }
    void filesOutsideByPathTricksStay()
    {
        QFETCH(QString, target);
        QFETCH(QString, named);
        touch(outside(target));
        QDir().mkpath(writable("cliparts"));
        RkTestJig* jig = binnedJig(20, {myFolder->path() + "/" + named});
        myRepository->clearRecycleBin({});
        QVERIFY(QFileInfo::exists(outside(target)));
        QCOMPARE(statusOf(jig), RkJigStatus(JIG_STATUS_HIDDEN));
    }

    void linksAreNotFollowed()
    {
        const QString target = outside("Documents/photo.jpg");
        touch(target);
        QDir().mkpath(writable("cliparts"));
        const QString link = writable("cliparts/photo.jpg");
        QVERIFY(QFile::link(target, link));
        QDir().mkpath(outside("Documents/inner"));
        touch(outside("Documents/inner/keep.txt"));
        QVERIFY(QFile::link(outside("Documents"), writable("linked")));
        RkTestJig* jig = binnedJig(21, {link, writable("linked/inner/keep.txt")});
        myRepository->clearRecycleBin({});
        QVERIFY(QFileInfo::exists(target));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(outside("Documents/inner/keep.txt")));
        QCOMPARE(statusOf(jig), RkJigStatus(JIG_STATUS_HIDDEN));
    }

    // Folders go only when empty, one at a time, and never the writable folder.
    void foldersAreRemovedOnlyWhenEmpty()
    {
        QDir().mkpath(writable("a/b"));
        touch(writable("a/b/file.txt"));
        QVERIFY(!myRepository->deleteDirIfEmpty(QDir(writable("a"))));
        QVERIFY(QFileInfo::exists(writable("a/b/file.txt")));

        QDir().mkpath(writable("SVGCalendars/2027"));
        touch(writable("SVGCalendars/2027/jan.svg"));
        QVERIFY(RkJigStatusRepository::isDirEmpty(QDir(writable("SVGCalendars/2027"))));
        QVERIFY(!myRepository->deleteDirIfEmpty(QDir(writable("SVGCalendars/2027"))));
        QVERIFY(QFileInfo::exists(writable("SVGCalendars/2027/jan.svg")));

        QDir().mkpath(writable("empty"));
        QVERIFY(myRepository->deleteDirIfEmpty(QDir(writable("empty"))));
        QVERIFY(!QFileInfo::exists(writable("empty")));

        const QString base = myFolder->filePath("base-only");
        QDir().mkpath(base);
        RkJigStatusRepository bare(base + "/../status.xml", outside("old/x.xml"), base);
        QVERIFY(!bare.deleteDirIfEmpty(QDir(base)));
        QVERIFY(QFileInfo::exists(base));

        QDir().mkpath(outside("empty-outside"));
        QVERIFY(!myRepository->deleteDirIfEmpty(QDir(outside("empty-outside"))));
        QVERIFY(QFileInfo::exists(outside("empty-outside")));
    }

    void effectiveFilesAreExistingRegularFilesOnce()
    {
        touch(writable("one.svg"));
        QDir().mkpath(writable("folder"));
        RkTestJig jig(JigTypeClipart, 30);
        jig.myFiles = {QFileInfo(writable("one.svg")), QFileInfo(writable("folder")), QFileInfo(writable("missing.svg")),
                       QFileInfo(writable("./one.svg"))};
        const QList<QFileInfo> files = RkJigStatusRepository::effectiveFiles(jig);
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.first().absoluteFilePath(), writable("one.svg"));
    }
};

RK_REGISTER_TEST(TestRkRecycleBin)
#include "TestRkRecycleBin.moc"
