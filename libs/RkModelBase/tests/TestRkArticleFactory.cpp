#include <QDomDocument>
#include <QTest>
#include <QThread>

#include "RkAPMDataBase.h"
#include "RkAPMProductChecker.h"
#include "RkArticleFactory.h"
#include "RkArticleList.h"
#include "RkArticleTestCatalogue.h"
#include "RkPnPArticleManager.h"
#include "RkProductAbstract.h"
#include "RkProductCheckerRegistry.h"
#include "RkTestRegistry.h"

namespace {
RkArticleFactory* factory()
{
    return RkArticleFactory::instance();
}

QList<int> sizes(int each)
{
    return {each, each, each};
}
} // namespace

class TestRkArticleFactory : public QObject
{
    Q_OBJECT
    RkArticleTestCatalogue* myCatalogue = nullptr;
    RkAPMProductChecker myDatabaseChecker;

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkArticleTestCatalogue;
        QVERIFY(myCatalogue->isValid());
        RkProductCheckerRegistry::instance()->registerChecker(&myDatabaseChecker);
    }

    void cleanupTestCase()
    {
        RkProductCheckerRegistry::instance()->unregisterChecker(&myDatabaseChecker);
        delete myCatalogue;
    }

    void init() { factory()->clearCaches(); }

    // One build fills all three caches; the other keys find it.
    void oneBuildServesEveryKey()
    {
        const RkArticle first = factory()->createFromProductType(RkProductType(QStringLiteral("BOOK_A4")));
        QCOMPARE(factory()->cacheSizes(), sizes(1));
        const RkArticle again = factory()->createFromProductType(RkProductType(QStringLiteral("BOOK_A4")));
        const RkArticle byId = RkArticle::createFromArticleId(RkArticleId(1001));
        const RkArticle byName = factory()->createFromOrderTxtName(QStringLiteral("BOOK_A4"));
        QCOMPARE(factory()->cacheSizes(), sizes(1));
        QVERIFY(first == again && first == byId && first == byName);
        QCOMPARE(byId.articleId(), 1001);
    }

    void invalidArticlesAreNotKept_data()
    {
        QTest::addColumn<QString>("productType");
        QTest::newRow("unknown type") << "NOPE";
        QTest::newRow("empty type") << "";
    }

    void invalidArticlesAreNotKept()
    {
        QFETCH(QString, productType);
        const RkArticle article = factory()->createFromProductType(RkProductType(productType));
        QVERIFY(!article.isValid());
        QCOMPARE(factory()->cacheSizes(), sizes(0));
        QVERIFY(!factory()->createFromArticleId(RkArticleId(0)).isValid());
        QCOMPARE(factory()->cacheSizes(), sizes(0));
    }

    // Variants set on a handed-out article never reach the cached one.
    void cachedArticlesDoNotChange()
    {
        RkArticle article = RkArticle::createFromArticleId(RkArticleId(1001));
        article.setSelectedVariants(RkArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("oak")));
        QVERIFY(!RkArticle::createFromArticleId(RkArticleId(1001)).selectedVariants().isValid());
    }

    void productsAndFees()
    {
        QVERIFY(RkArticle::createFromProductAbstract(nullptr).isNullArticle());
        const RkProductAbstract* print = RkAPMDataBase::instance()->productAbstract(RkArticleId(1002));
        QCOMPARE(RkArticle::createFromProductAbstract(print).articleId(), 1002);
        QCOMPARE(RkArticle::createFromShipmentMethodId(2).articleId(), 9301);
        QVERIFY(!RkArticle::createFromShipmentMethodId(77).isValid());
        QCOMPARE(RkArticle::createFirstValidArticle().articleId(), 1001);
        QCOMPARE(RkArticle::createFromOrderTxtName(QStringLiteral("PRINT_10x15")).articleId(), 1002);
    }

    void sets()
    {
        QVERIFY(factory()->createArticles(RkEmptyMeansAllSet<RkProductType>()).isEmpty());
        RkEmptyMeansAllSet<RkProductType> types;
        types.insert(RkProductType(QStringLiteral("BOOK_A4")));
        types.insert(RkProductType(QStringLiteral("NOPE")));
        const RkArticleList articles = factory()->createArticles(types);
        QCOMPARE(articles.size(), 2);
        QCOMPARE(factory()->cacheSizes(), sizes(1));
    }

    void fromXML_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("expected");
        QTest::newRow("defined by id") << "art_id='1001' productname='PRINT_10x15'" << 1001;
        QTest::newRow("id first, then art id") << "id='1002'" << 1002;
        QTest::newRow("unknown id") << "art_id='4711' productname='BOOK_A4'" << 1001;
        QTest::newRow("no id") << "productname='PRINT_10x15'" << 1002;
        QTest::newRow("neither") << "" << 0;
    }

    void fromXML()
    {
        QFETCH(QString, attributes);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<article %1/>").arg(attributes)));
        QTEST(factory()->createFromXML(document.documentElement()).articleId(), "expected");
    }

    // The reload of downloadable articles empties the caches before the
    // signal returns, from whatever thread emits it.
    void reloadClearsTheCaches()
    {
        RkArticle::createFromArticleId(RkArticleId(1001));
        RkArticle::createFromArticleId(RkArticleId(1002));
        QCOMPARE(factory()->cacheSizes(), sizes(2));
        QThread* emitter = QThread::create([] { RkPnPArticleManager::instance()->announceReload(); });
        emitter->start();
        QVERIFY(emitter->wait(30000));
        delete emitter;
        QCOMPARE(factory()->cacheSizes(), sizes(0));
        QCOMPARE(RkArticle::createFromArticleId(RkArticleId(1001)).articleId(), 1001);
        QCOMPARE(factory()->cacheSizes(), sizes(1));
    }

    // Many threads asking for the same articles get equal articles and one
    // cache entry each.
    void concurrentRequests()
    {
        QList<QThread*> threads;
        std::atomic<int> wrong{0};
        for (int i = 0; i < 8; ++i) {
            threads << QThread::create([&wrong] {
                for (int round = 0; round < 200; ++round) {
                    if (RkArticle::createFromArticleId(RkArticleId(1001 + round % 4)).articleId() != 1001 + round % 4)
                        ++wrong;
                    if (round % 50 == 0)
                        factory()->clearCaches();
                }
            });
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        QCOMPARE(wrong.load(), 0);
    }
};

RK_REGISTER_TEST(TestRkArticleFactory)
#include "TestRkArticleFactory.moc"
