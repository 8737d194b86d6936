#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "RkCssSheetCache.h"
#include "RkCssSheetRegistry.h"
#include "RkDefaultCssSheetFactory.h"
#include "RkDirectoryConfig.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"

namespace {
using RkXMLTestHelpers::writeFile;
} // namespace

class TestRkCssSheetCache : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;

    QString vurerode(const QString& name) const { return myDir.filePath("vurerode/" + name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myDir.path()));
        RkDirectoryConfig::instance()->invalidateVurerOdeDirCache();
    }

    void colourSheets()
    {
        QCOMPARE(RkCssSheetCache::instance()->cssString(QStringLiteral("customColor#AB12CD.css")),
                 QStringLiteral(".veboCustomFill{fill: #ab12cd;}"));
        QCOMPARE(RkCssSheetCache::instance()->cssString(QStringLiteral("customColorred.css")),
                 QStringLiteral(".veboCustomFill{fill: #ff0000;}"));
        QVERIFY(RkCssSheetRegistry::instance()->isValidId(QStringLiteral("customColor#00ff00.css")));
        QVERIFY(!RkCssSheetRegistry::instance()->isValidId(QString()));
        QVERIFY(!RkDefaultCssSheetFactory::color(QStringLiteral("design/red.css")).isValid());
    }

    void sheetsFromFolders()
    {
        RkCssSheetCache* cache = RkCssSheetCache::instance();
        QTest::ignoreMessage(QtWarningMsg, "file with CSSId=design/later.css not found");
        QVERIFY(cache->cssString(QStringLiteral("design/later.css")).isEmpty());
        // The missing sheet is remembered: no second search, no second message.
        QVERIFY(writeFile(vurerode("design/later.css"), ".later{}"));
        QVERIFY(cache->cssString(QStringLiteral("design/later.css")).isEmpty());
        cache->clearCache();
        QVERIFY(cache->isEmpty());
        QCOMPARE(cache->currentCacheSize(), 0);
        QCOMPARE(cache->cssString(QStringLiteral("design/later.css")), QStringLiteral(".later{}"));
        QCOMPARE(cache->cssString(RkCssSheet(QFileInfo(vurerode("design/later.css")))), QStringLiteral(".later{}"));
        QVERIFY(writeFile(vurerode("design/plain.txt"), "x"));
        QVERIFY(cache->cssString(QStringLiteral("design/plain.txt")).isEmpty());
    }

    void leastRecentlyUsedEviction()
    {
        RkCssSheetCache* cache = RkCssSheetCache::instance();
        cache->clearCache();
        QVERIFY(writeFile(vurerode("lru/first.css"), "first"));
        QCOMPARE(cache->cssString(QStringLiteral("lru/first.css")), QStringLiteral("first"));
        for (int i = 0; i < 100; ++i)
            cache->cssString(QStringLiteral("customColor#%1.css").arg(i, 6, 10, QLatin1Char('0')));
        QCOMPARE(cache->currentCacheSize(), 100);
        QCOMPARE(cache->maximumCacheSize(), 100);
        // Evicted: a changed file is read again.
        QVERIFY(writeFile(vurerode("lru/first.css"), "changed"));
        QCOMPARE(cache->cssString(QStringLiteral("lru/first.css")), QStringLiteral("changed"));
    }

    void titleMapsSurviveClear()
    {
        RkCssSheetCache* cache = RkCssSheetCache::instance();
        const QString file = vurerode("maps/t.svg");
        QVERIFY(cache->styleSheetsIn(QFileInfo(file)).isEmpty());
        QVERIFY(writeFile(vurerode("maps/red.css"), "r"));
        QVERIFY(writeFile(file, "<?xml-stylesheet href=\"red.css\" title=\"Rot\"?><svg/>"));
        QVERIFY(cache->styleSheetsIn(QFileInfo(file)).contains("Rot"));
        QVERIFY(writeFile(file, "<svg/>"));
        cache->clearCache();
        QVERIFY(cache->styleSheetsIn(QFileInfo(file)).contains("Rot"));
    }

    void registryCaches()
    {
        RkCssSheetRegistry* registry = RkCssSheetRegistry::instance();
        registry->clearCache();
        QVERIFY(writeFile(vurerode("reg/a.css"), "a"));
        QVERIFY(registry->document(QStringLiteral("reg/a.css")).isValid());
        QCOMPARE(registry->currentCacheSize(), 1);
        QVERIFY(!registry->isEmpty());
        registry->clearCache();
        QVERIFY(registry->isEmpty());
    }

    // Clearing on one thread while others look up must be safe.
    void clearWhileLookingUp()
    {
        RkCssSheetCache* cache = RkCssSheetCache::instance();
        std::atomic<bool> stop{false};
        QThread* reader = QThread::create([&] {
            int i = 0;
            while (!stop)
                cache->cssString(QStringLiteral("customColor#%1.css").arg(i++ % 300, 6, 10, QLatin1Char('0')));
        });
        reader->start();
        for (int i = 0; i < 2000; ++i) {
            cache->clearCache();
            RkCssSheetRegistry::instance()->clearCache();
        }
        stop = true;
        QVERIFY(reader->wait(10000));
        delete reader;
    }
};

RK_REGISTER_TEST(TestRkCssSheetCache)
#include "TestRkCssSheetCache.moc"
