#include <QDomDocument>
#include <QTest>

#include "RkAPMCatalogueFixture.h"
#include "RkAPMDataBase.h"
#include "RkAPMObjects.h"
#include "RkPriceBundle.h"
#include "RkProductAbstract.h"
#include "RkProductAddOnConfig.h"
#include "RkSilencedMessages.h"
#include "RkTestRegistry.h"

namespace {
RkProductAbstract* product(int id)
{
    return RkAPMDataBase::instance()->productAbstract(RkArticleId(id));
}

RkAPMPriceKey key(const RkOrderSource& source)
{
    return RkAPMPriceKey(source);
}

constexpr int theNotFound = 2147483647;
} // namespace

// The price summaries of the product model over the fixture catalogue: the
// print 1002 sells online by mail at 0,30 from 1, 0,25 (0,24 discounted) from
// 10 and 0,20 from 50; the book 1001 at 29,99 from 1 and 27,99 from 5 by mail
// and at 28,99 in the online shop.
class TestRkProductPrices : public QObject
{
    Q_OBJECT
    RkAPMCatalogueFixture* myCatalogue = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkAPMCatalogueFixture;
        QVERIFY(myCatalogue->isValid());
        {
            const RkSilencedMessages quiet;
            RkAPMObjects::instance()->updateKeyAccountData();
            RkAPMDataBase::instance()->loadAllProducts();
        }
        QVERIFY(product(1001) && product(1002));
    }
    void cleanupTestCase() { delete myCatalogue; }

    void minimumPrices_data()
    {
        QTest::addColumn<int>("article");
        QTest::addColumn<bool>("respectLimits");
        QTest::addColumn<int>("mail");
        QTest::addColumn<int>("shop");
        QTest::addColumn<int>("overall");
        // Photo prints look at every limit; other articles at the smallest.
        QTest::newRow("print, all limits") << 1002 << true << 20 << theNotFound << 20;
        QTest::newRow("print, smallest limit") << 1002 << false << 30 << theNotFound << 30;
        QTest::newRow("book") << 1001 << true << 2999 << 2899 << 2899;
    }
    void minimumPrices()
    {
        QFETCH(int, article);
        QFETCH(bool, respectLimits);
        QFETCH(int, mail);
        QFETCH(int, shop);
        QFETCH(int, overall);
        const RkProductAbstract* p = product(article);
        QCOMPARE(p->minPriceFor(key(RkOrderSource::onlineMailOrder()), respectLimits).amount(), mail);
        QCOMPARE(p->minPriceFor(key(RkOrderSource::onlinePointOfSale()), respectLimits).amount(), shop);
        QCOMPARE(p->minPricesFor(key(RkOrderSource::onlineMailOrder()), respectLimits).price().amount(), mail);
        QCOMPARE(p->minPrice(respectLimits).amount(), overall);
        const RkPriceBundle cheapest = p->minPrices(respectLimits);
        QCOMPARE(cheapest.price().amount(), overall);
        QCOMPARE(cheapest.articleId().id(), article);
    }

    void noLimitsGiveTheDefaultBundle()
    {
        const RkProductAbstract* print = product(1002);
        const RkAPMPriceKey disc = key(RkOrderSource::cdPointOfSale());
        QCOMPARE(print->minPriceFor(disc, true).amount(), theNotFound);
        QCOMPARE(print->minPricesFor(disc, true), RkPriceBundle());
        QCOMPARE(print->bestPriceCountFor(disc), theNotFound);
    }

    void bestPriceCounts()
    {
        // The lowest unit price of the print, 0,20, starts at 50.
        QCOMPARE(product(1002)->bestPriceCountFor(key(RkOrderSource::onlineMailOrder())), 50);
        QCOMPARE(product(1002)->bestPriceCount(), 50);
        QCOMPARE(product(1001)->bestPriceCountFor(key(RkOrderSource::onlineMailOrder())), 5);
        // The shop's only price holds from 1; it is the smallest count.
        QCOMPARE(product(1001)->bestPriceCount(), 1);
    }

    void firstFitIsTheHighestOfTheThreeWays()
    {
        // A way without prices answers "no price" (-1), which never wins.
        QCOMPARE(product(1001)->priceFirstFit().amount(), 2999);
        QCOMPARE(product(1002)->priceFirstFit().amount(), 30);
    }

    void bundleOrder()
    {
        const RkPriceBundle cheap(RkArticleId(1), RkMoney(100), RkMoney(150), 1);
        const RkPriceBundle sameWithHigherNonOffer(RkArticleId(2), RkMoney(100), RkMoney(200), 1);
        const RkPriceBundle dear(RkArticleId(3), RkMoney(120), RkMoney(120), 1);
        QVERIFY(sameWithHigherNonOffer < cheap);
        QVERIFY(!(cheap < sameWithHigherNonOffer));
        QVERIFY(cheap < dear);
        QVERIFY(!(cheap < cheap));
        QVERIFY(!RkPriceBundle().price().isValid());
    }

    void addOnConfig_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("matchesGloss");
        QTest::newRow("part of the class") << QStringLiteral("LOSS") << true << true;
        QTest::newRow("anchored") << QStringLiteral("^GLOSS$") << true << true;
        QTest::newRow("other class") << QStringLiteral("^MATT") << true << false;
        QTest::newRow("empty") << QString() << false << false;
    }
    void addOnConfig()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, valid);
        QFETCH(bool, matchesGloss);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<add_on default='true'>%1</add_on>").arg(pattern)));
        const RkProductAddOnConfig config(document.documentElement());
        QCOMPARE(config.isValid(), valid);
        QVERIFY(config.isGroupDefault());
        if (valid)
            QCOMPARE(config.matches(RkPriceClass(QStringLiteral("GLOSS"))), matchesGloss);
    }
};

RK_REGISTER_TEST(TestRkProductPrices)
#include "TestRkProductPrices.moc"
