#include <QDomDocument>
#include <QSignalSpy>
#include <QTest>

#include "RkAPMBill.h"
#include "RkAPMCatalogueFixture.h"
#include "RkAPMDataBase.h"
#include "RkAPMObjects.h"
#include "RkCurrencyConfig.h"
#include "RkPaymentMethod.h"
#include "RkDiscountLimitCache.h"
#include "RkProductAbstract.h"
#include "RkProductRegistry.h"
#include "RkSilencedMessages.h"
#include "RkTestRegistry.h"

namespace {
const RkOrderSource theMail{RkInputSource(InputSource_ONLINE), RkDeliveryType(DeliveryType_MAIL_ORDER)};
const RkOrderSource theShop{RkInputSource(InputSource_ONLINE), RkDeliveryType(DeliveryType_POINT_OF_SALE)};

RkAPMDataBase* database()
{
    return RkAPMDataBase::instance();
}

RkProductAbstract* product(int id)
{
    return database()->productAbstract(RkArticleId(id));
}

RkAPMStatus status(const RkOrderSource& source)
{
    RkAPMStatus result;
    result.setOrderSource(source);
    return result;
}
} // namespace

// The price lookup, the bill and the database over the fixture catalogue;
// every expected amount is worked out by hand from its price table.
class TestRkAPMCatalogue : public QObject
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
            database()->loadAllProducts();
        }
    }
    void cleanupTestCase() { delete myCatalogue; }

    void definitions_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<qint64>("articleClass");
        QTest::addColumn<int>("group");
        QTest::newRow("photo book") << 1001 << qint64(ArticleClassBook) << 2;
        QTest::newRow("print") << 1002 << qint64(ArticleClassFoto) << 1;
        QTest::newRow("wooden frame") << 1003 << qint64(ArticleClassDeko) << 2;
        QTest::newRow("slipcase") << 1004 << qint64(ArticleClassSlipcase) << 2;
        QTest::newRow("page package") << 2001 << qint64(ArticleClassPagePackageAddOn) << 2;
        QTest::newRow("passe-partout") << 2003 << qint64(0x20000000) << 2;
        QTest::newRow("transfer fee") << 9001 << qint64(ArticleClassTransferFee) << 1;
        QTest::newRow("payment fee") << 9201 << qint64(ArticleClassPaymentFee) << 2;
    }
    void definitions()
    {
        QFETCH(int, id);
        QFETCH(qint64, articleClass);
        QFETCH(int, group);
        const RkAPMArticleDefinition definition = RkAPMObjects::instance()->articleDefinition(RkArticleId(id));
        QVERIFY(definition.isValid());
        QCOMPARE(qint64(definition.articleClass().value()), articleClass);
        QCOMPARE(definition.shippingGroupId().id(), group);
    }

    void definitionDetails()
    {
        RkAPMObjects* objects = RkAPMObjects::instance();
        QVERIFY(!objects->articleDefinition(RkArticleId(1005)).isValid());
        QVERIFY(!objects->articleDefinition(RkArticleId(4711)).isValid());
        const RkAPMArticleDefinition pages = objects->articleDefinition(RkArticleId(2001));
        QCOMPARE(pages.linkedArticleIds(), RkArticleIdSet(QSet<RkArticleId>{RkArticleId(1001)}));
        const RkAPMArticleDefinition book = objects->articleDefinition(RkArticleId(1001));
        QCOMPARE(book.requiredAddOns(RkArticleClass(ArticleClassPagePackageAddOn)),
                 RkArticleIdSet(QSet<RkArticleId>{RkArticleId(2001)}));
        QCOMPARE(book.numberOfPages(), 24);
        QCOMPARE(book.orderTxtValue(QStringLiteral("type")), QStringLiteral("BOOK_A4"));
        QCOMPARE(book.orderTxtValue(QStringLiteral("TYPE=")), QStringLiteral("BOOK_A4"));
        QVERIFY(book.orderTxtValue(QStringLiteral("COLOR")).isNull());
        QCOMPARE(book.toOrderTxt(), QStringList({"[BOOK]", "TYPE=BOOK_A4", "BORDER=0", "DESCRIPTION=Fotobuch A4"}));
        QVERIFY(!book.canHaveBorderColor());
        QVERIFY(objects->articleDefinition(RkArticleId(1002)).canHaveBorderColor());
        const RkAPMArticleConditions frame = objects->articleDefinition(RkArticleId(1003)).furtherConditions();
        QVERIFY(frame.glassRequiresPassepartout());
        QVERIFY(frame.wallholderAndFrameNotAllowed());
        QVERIFY(!frame.designRequired());
        QCOMPARE(int(frame.value()), 1 | 128);
        QVERIFY(book.furtherConditions().isNull());
        QCOMPARE(qint64(frame.articleClasses(RkAPMArticleConditions(ArticleConditions_memorabiliaPocketAndSlipcaseNotAllowed)).value()),
                 qint64(0x20000004000LL));
        QCOMPARE(qint64(frame.articleClasses(frame).value()), qint64(0));
        QVERIFY(objects->priceInfo(RkArticleId(4711)) == RkAPMArticlePriceInfo());
        QVERIFY(objects->deliveryTimes(RkArticleId(4711)).isEmpty());
    }

    void listPrices_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("mail");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::newRow("one print") << 1002 << true << 1 << 30;
        QTest::newRow("nine prints") << 1002 << true << 9 << 270;
        QTest::newRow("ten prints, offer") << 1002 << true << 10 << 240;
        QTest::newRow("fifty prints") << 1002 << true << 50 << 1000;
        QTest::newRow("prints in the shop") << 1002 << false << 3 << -1;
        QTest::newRow("four books") << 1001 << true << 4 << 4 * 2999;
        QTest::newRow("five books") << 1001 << true << 5 << 5 * 2799;
        QTest::newRow("books in the shop") << 1001 << false << 2 << 2 * 2899;
    }
    void listPrices()
    {
        QFETCH(int, id);
        QFETCH(bool, mail);
        QFETCH(int, count);
        QFETCH(int, total);
        RkProductAbstract* found = product(id);
        QVERIFY(found);
        const RkAPMPriceKey key(mail ? theMail : theShop);
        QCOMPARE(found->priceFor(key, count, RkMoney(0), nullptr, nullptr).amount(), total);
    }

    // Six books and two page packages, sent by mail with express delivery:
    // books 6 x 27,99 (level 2 from 5); the page packages inherit level 2,
    // have none and fall back to level 1: 2 x 0,90; shipping is free from 3
    // items; express 9,90.
    void bookBill()
    {
        RkAPMOrderStatistic statistic;
        statistic.add(RkArticleId(1001), 6);
        statistic.add(RkArticleId(2001), 2);
        const RkAPMBill bill(RkShippingGroupId(2), status(theMail), RkExpressType(ExpressableType_EXPRESS), statistic);
        QVERIFY(bill.isValid());
        QCOMPARE(bill.billPosition(product(1001))->positionPrice().amount(), 16794);
        QCOMPARE(bill.billPosition(product(1001))->discountLevel(), 2);
        QCOMPARE(bill.billPosition(product(2001))->positionPrice().amount(), 180);
        QCOMPARE(bill.billPosition(product(2001))->discountLevel(), 1);
        QCOMPARE(bill.totalItemCount(RkAPMBill::nonFeeClasses()), 6);
        QCOMPARE(bill.totalItemCost(RkAPMBill::nonFeeClasses()).amount(), 16974);
        QCOMPARE(bill.billPosition(product(9002))->positionPrice().amount(), 0);
        QCOMPARE(bill.priceOfExpressFee().amount(), 990);
        QCOMPARE(bill.totalFinalCost().amount(), 16974 + 990);
        QCOMPARE(RkAPMBill(bill).totalFinalCost().amount(), 16974 + 990);
        // Positions sort by product name.
        const RkAPMBillPositionList sorted = bill.sortedBillPositions(RkAPMBill::nonFeeClasses());
        QCOMPARE(sorted.size(), 2);
        QCOMPARE(sorted.first()->product(), product(1001));
    }

    // Prints: 25 x 0,24 = 6,00 plus 2,95 shipping; from 20,00 shipping is free.
    void printBills_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("total");
        QTest::newRow("25 prints") << 25 << 600 << 895;
        QTest::newRow("100 prints") << 100 << 2000 << 2000;
        QTest::newRow("1 print") << 1 << 30 << 325;
    }
    void printBills()
    {
        QFETCH(int, count);
        QFETCH(int, items);
        QFETCH(int, total);
        RkAPMOrderStatistic statistic;
        statistic.add(RkArticleId(1002), count);
        const RkAPMBill bill(RkShippingGroupId(1), status(theMail), RkExpressType(ExpressableType_STANDARD), statistic);
        QVERIFY(bill.isValid());
        QCOMPARE(bill.totalItemCost(RkAPMBill::nonFeeClasses()).amount(), items);
        QCOMPARE(bill.totalFinalCost().amount(), total);
        QCOMPARE(bill.priceOfExpressFee().amount(), 0);
    }

    // In the shop the page package and the express fee have no price: both
    // lines make the bill invalid instead of adding -1 to it.
    void unpricedLinesInvalidateTheBill()
    {
        RkAPMOrderStatistic statistic;
        statistic.add(RkArticleId(1001), 2);
        statistic.add(RkArticleId(2001), 1);
        const RkAPMBill bill(RkShippingGroupId(2), status(theShop), RkExpressType(ExpressableType_EXPRESS), statistic);
        QVERIFY(!bill.isValid());
        QVERIFY(!bill.billPosition(product(2001)));
        QCOMPARE(bill.totalItemCost(RkAPMBill::nonFeeClasses()).amount(), 2 * 2899);
        QCOMPARE(bill.priceOfExpressFee().amount(), 0);
    }

    void emptyStatistic()
    {
        const RkAPMBill bill(RkShippingGroupId(2), status(theMail), RkExpressType(ExpressableType_EXPRESS),
                             RkAPMOrderStatistic());
        QCOMPARE(bill.totalFinalCost().amount(), 0);
        QVERIFY(bill.totalPriceIsVoid());
        QVERIFY(!bill.billPosition(product(9201)));
    }

    // Cash on delivery (payment id 4) costs 6,00 through the payment fee
    // article, but only on a bill that costs something.
    void paymentFeeOnlyForAPositiveTotal()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<pay_method id='4' name='Nachnahme'/>"));
        RkAPMStatus withFee = status(theMail);
        withFee.setPaymentMethod(RkPaymentMethod(RkPaymentClass(PaymentClass_PAY_METHOD), document.documentElement()));
        RkAPMOrderStatistic statistic;
        statistic.add(RkArticleId(1001), 1);
        const RkAPMBill bill(RkShippingGroupId(2), withFee, RkExpressType(ExpressableType_STANDARD), statistic);
        QVERIFY(bill.isValid());
        QCOMPARE(bill.priceOfPaymentFee().amount(), 600);
        QCOMPARE(bill.totalFinalCost().amount(), 2999 + 495 + 600);
        const RkAPMBill empty(RkShippingGroupId(2), withFee, RkExpressType(ExpressableType_STANDARD),
                              RkAPMOrderStatistic());
        QVERIFY(!empty.billPosition(product(9201)));
        QCOMPARE(empty.priceOfPaymentFee().amount(), 0);
        QCOMPARE(RkAPMBill::priceOfPaymentFee(withFee.paymentMethod(), withFee.priceKey()).amount(), 600);
    }

    void filteringArticles()
    {
        RkAPMOrderStatistic statistic;
        statistic.add(RkArticleId(1001), 6);
        statistic.add(RkArticleId(2001), 2);
        RkAPMBill bill(RkShippingGroupId(2), status(theMail), RkExpressType(ExpressableType_STANDARD), statistic);
        // Add-ons are not counted as items.
        QCOMPARE(bill.totalItemCount(RkArticleClass(ArticleClassPagePackageAddOn)), 0);
        bill.filterOutArticles({});
        QVERIFY(bill.billPosition(product(1001)));
        QVERIFY(bill.billPosition(product(2001)));
        bill.filterOutArticles({RkArticleId(2001)});
        QVERIFY(!bill.billPosition(product(1001)));
        QVERIFY(bill.billPosition(product(2001)));
        bill.filterOutArticles({RkArticleId(4711)});
        QVERIFY(!bill.billPosition(product(2001)));
        QCOMPARE(bill.totalItemCost(RkAPMBill::nonFeeClasses()).amount(), 0);
    }

    // The currency table of the catalogue, with the ordering details' currency.
    void fullTexts()
    {
        QCOMPARE(RkMoney(1234).fullText(true, false, false), QStringLiteral("12,34") + QChar(0x00A0) + QStringLiteral("€"));
        QCOMPARE(RkMoney(1234).fullText(true, true, false), QStringLiteral("12,34&nbsp;&euro;"));
        // No secondary currency here: shown unconverted in euro.
        QCOMPARE(RkMoney(1234).fullText(false, false, true), QStringLiteral("12,34"));
    }

    void databaseLookups()
    {
        QCOMPARE(product(9001)->articleId(), RkArticleId(9001));
        QCOMPARE(database()->transferProduct(RkShippingGroupId(1)), product(9001));
        QVERIFY(!database()->transferProduct(RkShippingGroupId(7)));
        QCOMPARE(database()->expressFeeProduct(RkExpressKey(RkShippingGroupId(2), RkExpressType(ExpressableType_EXPRESS))),
                 product(9101));
        QCOMPARE(RkExpressType(ExpressableType_EXPRESS).humanReadableName(RkShippingGroupId(2)),
                 QStringLiteral("Expressversand"));
        QCOMPARE(RkExpressType(ExpressableType_STANDARD).humanReadableName(RkShippingGroupId(2)),
                 QStringLiteral("Standardversand"));
        QVERIFY(RkExpressType(ExpressableType_EXPRESS).humanReadableName(RkShippingGroupId(1)).isEmpty());
        QCOMPARE(database()->shipmentMethodFeeProduct(2), product(9301));
        QCOMPARE(database()->idOfShipmentMethodFeeProduct(2), 9301);
        QVERIFY(database()->productIsExpressable(RkArticleId(1001)));
        QVERIFY(!database()->productIsExpressable(RkArticleId(1002)));
        QVERIFY(!database()->productAbstract(RkProductType(QString())));
        QVERIFY(!database()->softwareShouldBeRestarted());
    }

    void discountLimitCache()
    {
        RkDiscountLimitCache* cache = RkDiscountLimitCache::instance();
        cache->clear();
        const RkDiscountLimitListKey all(RkShippingGroupId(1), RkAPMPriceKey(theMail, -1, RkDiscountModel(DiscountModel_BULK)), true);
        const RkDiscountLimitList limits = cache->discountLimits(all);
        QCOMPARE(limits.size(), 3);
        QCOMPARE(limits.at(0).upperLimit(), 9);
        QCOMPARE(limits.at(1).lowerLimit(), 10);
        QCOMPARE(limits.at(2).lowerLimit(), 50);
        QCOMPARE(cache->size(), 1);
        cache->discountLimits(all);
        QCOMPARE(cache->size(), 1);
        const RkDiscountLimitListKey levelZero(RkShippingGroupId(1), all.priceKey(), false);
        QVERIFY(cache->discountLimits(levelZero).isEmpty());
        QCOMPARE(cache->size(), 2);
        // A price list update empties the cache on the next turn of the event loop.
        {
            const RkSilencedMessages quiet;
            database()->loadAllProducts();
        }
        QTRY_COMPARE_WITH_TIMEOUT(cache->size(), 0, 1000);
    }

    // Runs last: it changes the catalogue.
    // Only the data types of the three stores reload anything.
    void updatesByDataType()
    {
        const auto slipcasePrice = [] {
            return product(1004)->price(RkAPMPriceKey(theMail), 1, RkMoney(0)).amount();
        };
        QCOMPARE(slipcasePrice(), 1495);
        QByteArray prices = RkAPMCatalogueFixture::prices();
        prices.replace("price=\"1495\"", "price=\"1595\"");
        QVERIFY(myCatalogue->write(RkResourceFile(RESOURCE_FILE_PRICES), prices));
        RkAPMObjects* objects = RkAPMObjects::instance();
        objects->updateKeyAccountData(RkKeyAccountDataType(
            RkKeyAccountDataTypeEnum(KEYACCOUNT_DATA_ORDERING_DETAILS | KEYACCOUNT_DATA_TERMS)));
        QCOMPARE(slipcasePrice(), 1495);
        objects->updateKeyAccountData(RkKeyAccountDataType(KEYACCOUNT_DATA_PRICES));
        QCOMPARE(slipcasePrice(), 1595);
        QVERIFY(myCatalogue->write(RkResourceFile(RESOURCE_FILE_PRICES), RkAPMCatalogueFixture::prices()));
        objects->updateKeyAccountData(RkKeyAccountDataType(KEYACCOUNT_DATA_PRICES));
        QCOMPARE(slipcasePrice(), 1495);
    }

    void reloadKeepsArticlesDropsFees()
    {
        RkProductAbstract* print = product(1002);
        const RkAPMArticleDefinition before = RkAPMObjects::instance()->articleDefinition(RkArticleId(1002));
        QByteArray products = RkAPMCatalogueFixture::products();
        products.replace("<article id=\"1003\"", "<article id=\"1006\"");
        products.replace("<transfer id=\"9001\"", "<dropped id=\"9001\"");
        products.replace("name=\"Abzug 10x15\"", "name=\"Abzug 10x15 matt\"");
        QVERIFY(myCatalogue->write(RkResourceFile(RESOURCE_FILE_PRODUCTS), products));
        QSignalSpy updated(database(), &RkAPMDataBase::priceListUpdated);
        {
            const RkSilencedMessages quiet;
            RkAPMObjects::instance()->updateKeyAccountData(RkKeyAccountDataType(KEYACCOUNT_DATA_PRODUCTS));
            database()->loadAllProducts();
        }
        QCOMPARE(updated.count(), 1);
        QCOMPARE(product(1002), print);
        QVERIFY(product(1003));
        QVERIFY(product(1003)->isDeprecated());
        QVERIFY(!database()->transferProduct(RkShippingGroupId(1)));
        QVERIFY(!product(9001));
        // Copies handed out before see the newer data.
        QCOMPARE(before.name(), QStringLiteral("Abzug 10x15 matt"));

        // A broken file changes nothing and announces nothing.
        QVERIFY(myCatalogue->write(RkResourceFile(RESOURCE_FILE_PRODUCTS), "<products><articles>"));
        {
            const RkSilencedMessages quiet;
            database()->loadAllProducts();
        }
        QCOMPARE(updated.count(), 1);
        QVERIFY(product(1002));
    }
};

RK_REGISTER_TEST(TestRkAPMCatalogue)
#include "TestRkAPMCatalogue.moc"
