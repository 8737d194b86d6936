#include <QSet>
#include <QTest>
#include <QtConcurrent>

#include "RkDirectoryConfig.h"
#include "RkKeyAccount.h"
#include "RkPlatformIndependent.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {
RkDirectoryConfig* config()
{
    return RkDirectoryConfig::instance();
}

using RkTestHelpers::writeFile;

QStringList paths(const QList<QDir>& folders)
{
    QStringList result;
    for (const QDir& folder : folders)
        result.append(QDir::cleanPath(folder.absolutePath()));
    return result;
}
} // namespace

// The add-on ("vurerode") folders of the shipped resources and of the partner.
class TestRkDirectoryConfigAddOns : public QObject
{
    Q_OBJECT

    QString myShipped; // R
    QString myBase;    // B

private Q_SLOTS:
    void initTestCase()
    {
        RkKeyAccount::instance()->setKeyAccountNumber(RkKeyAccountId(12));
        myShipped = QDir::home().absoluteFilePath(QStringLiteral("shipped"));
        QVERIFY(QDir().mkpath(myShipped));
        QVERIFY(config()->setResourcePath(myShipped));
        myBase = RkPlatformIndependent::instance()->appData().absolutePath() + "/zep/12";
        QCOMPARE(config()->writableBasePath(), myBase);
    }

    void init()
    {
        config()->setUseWriteableResourceDir(true);
        config()->invalidateVurerOdeDirCache();
    }

    void namesBothSides()
    {
        QCOMPARE(config()->vurerOde("fonts", true), myBase + "/vurerode/fonts");
        QCOMPARE(config()->vurerOde("fonts", false), myShipped + "/vurerode/fonts");
        QCOMPARE(config()->addOnsBasePath(), myBase + "/vurerode/");
        QVERIFY(!QFileInfo::exists(myBase + "/vurerode/fonts"));

        config()->setUseWriteableResourceDir(false);
        QCOMPARE(config()->vurerOde("fonts", true), myShipped + "/vurerode/fonts");
        QCOMPARE(config()->addOnsBasePath(), myShipped + "/vurerode/");
    }

    void namedFoldersAreCreated()
    {
        QCOMPARE(config()->vurerOdeFontsDirectory(true).absolutePath(), myBase + "/vurerode/fonts");
        QCOMPARE(config()->vurerOdeFontFile("a.ttf", false).absoluteFilePath(), myShipped + "/vurerode/fonts/a.ttf");
        QCOMPARE(config()->vurerOdeCategorieFile("c.xml", true).absoluteFilePath(),
                 myBase + "/vurerode/categories/c.xml");
        QCOMPARE(config()->vurerOdeDecorationFile("d.xml", true).absoluteFilePath(),
                 myBase + "/vurerode/decorations/d.xml");
        QCOMPARE(config()->vurerOdeThumbnailsDirectory(false).absolutePath(), myShipped + "/vurerode/thumbnails");
        QCOMPARE(config()->vurerOdeThematicTranslationFile("t.xml", false).absoluteFilePath(),
                 myShipped + "/vurerode/thematictranslations/t.xml");
        for (const QString& folder : {myBase + "/vurerode/fonts", myShipped + "/vurerode/fonts",
                                      myBase + "/vurerode/categories", myBase + "/vurerode/decorations",
                                      myShipped + "/vurerode/thumbnails",
                                      myShipped + "/vurerode/thematictranslations"})
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    }

    void subFolderTest_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("below");
        QTest::newRow("shipped base") << "@R/vurerode" << false;
        QTest::newRow("partner base") << "@B/vurerode" << false;
        QTest::newRow("shipped kind") << "@R/vurerode/decorations" << true;
        QTest::newRow("partner deep") << "@B/vurerode/styles-v2/x/y" << true;
        QTest::newRow("sibling") << "@R/vurerodeOld/decorations" << false;
        QTest::newRow("elsewhere") << "@B/shopcart" << false;
    }
    void subFolderTest()
    {
        QFETCH(QString, folder);
        QFETCH(bool, below);
        folder.replace("@R", myShipped).replace("@B", myBase);
        QCOMPARE(config()->isVurerOdeSubDir(QDir(folder)), below);
    }

    void baseFoldersShippedFirst()
    {
        QVERIFY(!config()->vurerOdeDirsAreInitialized());
        QCOMPARE(paths(config()->allVurerOdeDirectories()),
                 (QStringList{myShipped + "/vurerode", myBase + "/vurerode"}));
        QVERIFY(config()->vurerOdeDirsAreInitialized());
        QVERIFY(QFileInfo(myBase + "/vurerode").isDir());

        // With the flag off the partner's entry names the shipped folder again.
        config()->invalidateVurerOdeDirCache();
        config()->setUseWriteableResourceDir(false);
        QCOMPARE(paths(config()->allVurerOdeDirectories()),
                 (QStringList{myShipped + "/vurerode", myShipped + "/vurerode"}));
    }

    void concurrentFirstUseBuildsOnce()
    {
        const QList<int> callers(16, 0);
        const QList<QStringList> got = QtConcurrent::blockingMapped(
            callers, [](int) { return paths(RkDirectoryConfig::instance()->allVurerOdeDirectories()); });
        for (const QStringList& list : got)
            QCOMPARE(list, (QStringList{myShipped + "/vurerode", myBase + "/vurerode"}));
    }

    void findPrefersShippedFiles()
    {
        QCOMPARE(config()->findInVurerOdeDirs(QString()).filePath(), QString());
        QVERIFY(writeFile(myShipped + "/vurerode/fonts/both.ttf"));
        QVERIFY(writeFile(myBase + "/vurerode/fonts/both.ttf"));
        QVERIFY(writeFile(myBase + "/vurerode/fonts/own.ttf"));
        QCOMPARE(config()->findInVurerOdeDirs("fonts/both.ttf").absoluteFilePath(),
                 myShipped + "/vurerode/fonts/both.ttf");
        QCOMPARE(config()->findInVurerOdeDirs("fonts/own.ttf").absoluteFilePath(),
                 myBase + "/vurerode/fonts/own.ttf");
        QCOMPARE(config()->findInVurerOdeDirs("fonts/none.ttf").filePath(), QString());
    }

    void kindListsAndTheirCache()
    {
        const QString kind = QStringLiteral("SVGCalendars");
        QVERIFY(config()->allVurerOdeXXXDirectories(kind).isEmpty());
        // An empty result is looked for again without invalidation.
        QVERIFY(QDir().mkpath(myBase + "/vurerode/" + kind));
        QCOMPARE(paths(config()->allVurerOdeXXXDirectories(kind)), QStringList{myBase + "/vurerode/" + kind});
        // A found list stays cached ...
        QVERIFY(QDir().mkpath(myShipped + "/vurerode/" + kind));
        QCOMPARE(config()->allVurerOdeXXXDirectories(kind).size(), 1);
        // ... until the cache is invalidated.
        config()->invalidateVurerOdeDirCache();
        QVERIFY(!config()->vurerOdeDirsAreInitialized());
        QCOMPARE(paths(config()->allVurerOdeXXXDirectories(kind)),
                 (QStringList{myShipped + "/vurerode/" + kind, myBase + "/vurerode/" + kind}));
    }

    void templateKinds()
    {
        const QStringList kinds{"categories", "backgrounds", "boxstyles", "layoutcollections",
                                "SVGCalendars", "SVGTemplates", "SVGPlayingCards"};
        QStringList expected;
        for (const QString& kind : kinds) {
            QVERIFY(QDir().mkpath(myShipped + "/vurerode/" + kind));
            expected << myShipped + "/vurerode/" + kind;
        }
        QVERIFY(QDir().mkpath(myShipped + "/vurerode/decorations"));
        const QStringList got = paths(config()->allVurerOdeTemplatesDirectories());
        for (const QString& folder : expected)
            QVERIFY2(got.contains(folder), qPrintable(folder));
        QVERIFY(!got.contains(myShipped + "/vurerode/decorations"));
        // Within one kind the shipped folder comes first.
        const QString calendars = QStringLiteral("/vurerode/SVGCalendars");
        if (QFileInfo(myBase + calendars).isDir())
            QVERIFY(got.indexOf(myShipped + calendars) < got.indexOf(myBase + calendars));
    }

    void oldAddOnFolders()
    {
        QVERIFY(QDir().mkpath(myBase + "/addons/a/styles/v2"));
        QVERIFY(QDir().mkpath(myBase + "/addons/b/backgrounds/v1"));
        QVERIFY(QDir().mkpath(myBase + "/addons/b/unknown/v1"));
        QVERIFY(writeFile(myBase + "/addons/c/masks/v1")); // a file, not a folder
        const QStringList old = paths(config()->allOldAddOnDirectories());
        QCOMPARE(QSet<QString>(old.begin(), old.end()),
                 (QSet<QString>{myBase + "/addons/a/styles/v2", myBase + "/addons/b/backgrounds/v1"}));
        QCOMPARE(old.size(), 2);

        QVERIFY(QDir().mkpath(myBase + "/vurerode/decorations"));
        QVERIFY(QDir().mkpath(myShipped + "/vurerode/styles-v2"));
        QCOMPARE(paths(config()->allVurerOdeDecorationsDirectories()),
                 (QStringList{myShipped + "/vurerode/decorations", myBase + "/vurerode/decorations"} + old));
        QCOMPARE(paths(config()->allVurerOdeStylesDirectories()), QStringList{myShipped + "/vurerode/styles-v2"} + old);
        // Thematic translations have no old folders.
        QCOMPARE(paths(config()->allVurerOdeThematicTranslationsDirectories()),
                 QStringList{myShipped + "/vurerode/thematictranslations"});
    }

    void oldAddOnBaseIsCreated()
    {
        QVERIFY(QDir(myBase + "/addons").removeRecursively());
        QVERIFY(config()->allOldAddOnDirectories().isEmpty());
        QVERIFY(QFileInfo(myBase + "/addons").isDir());
    }
};

RK_REGISTER_TEST_AS_PROGRAM(TestRkDirectoryConfigAddOns)
#include "TestRkDirectoryConfigAddOns.moc"
