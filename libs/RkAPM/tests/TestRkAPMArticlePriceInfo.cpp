#include <QDomDocument>
#include <QTest>

#include "RkAPMArticlePriceInfo.h"
#include "RkAPMBillPositionList.h"
#include "RkAPMBillPosition.h"
#include "RkTestRegistry.h"

namespace {
const RkOrderSource theMail{RkInputSource(InputSource_ONLINE), RkDeliveryType(DeliveryType_MAIL_ORDER)};
const RkOrderSource theShop{RkInputSource(InputSource_ONLINE), RkDeliveryType(DeliveryType_POINT_OF_SALE)};
const RkOrderSource theDisc{RkInputSource(InputSource_CD), RkDeliveryType(DeliveryType_POINT_OF_SALE)};

QString price(const QString& attributes, const RkOrderSource& source = theMail)
{
    return QStringLiteral("<price input_source='%1' delivery_type='%2' %3/>")
        .arg(int(source.inputSource().value()))
        .arg(int(source.deliveryType().value()))
        .arg(attributes);
}

RkAPMArticlePriceInfo info(int id, const QString& element, const QString& base, const QString& discount = QString(),
                           const QString& extra = QString())
{
    QDomDocument document;
    const QString xml = QStringLiteral("<%1s><%1 id='%2' %5><base_prices>%3</base_prices>"
                                       "<discount_prices>%4</discount_prices></%1></%1s>")
                            .arg(element)
                            .arg(id)
                            .arg(base, discount, extra);
    if (!document.setContent(xml))
        qFatal("bad test xml");
    return RkAPMArticlePriceInfo(RkArticleId(id), document.documentElement().firstChildElement());
}

// Prints: levels 0 (35), 1 from 1 (30), 2 from 10 (25, 24 in the discount
// prices), 3 from 50 (20), all bulk, for online mail order only.
RkAPMArticlePriceInfo prints()
{
    return info(100, "article",
                price("type='b' level='0' quantity='1' price='35'") + price("type='b' level='1' quantity='1' price='30'")
                    + price("type='b' level='2' quantity='10' price='25'")
                    + price("type='b' level='3' quantity='50' price='20'"),
                price("type='b' level='2' quantity='10' price='24'"));
}

// Shipping: 4,95 up to 19 items and free from 20 (model f); free from a
// billing sum of 50,00 (model z).
RkAPMArticlePriceInfo shipping()
{
    return info(900, "transfer",
                price("type='f' level='0' quantity='1' price='495'") + price("type='f' level='1' quantity='1' price='495'")
                    + price("type='f' level='2' quantity='20' price='0'")
                    + price("type='z' level='1' quantity='5000' price='0'"));
}

// Photo package: 999 for up to 20 photos, each further photo 39, from 100
// photos 29 each (bulk, written as model y).
RkAPMArticlePriceInfo package()
{
    return info(300, "article",
                price("type='w' level='1' quantity='1' price='999' non_offer_price='1199' end_offer_date='2099-01-01T00:00:00'")
                    + price("type='w' level='2' quantity='21' price='39'")
                    + price("type='y' level='3' quantity='100' price='29'"));
}

RkAPMPriceKey mailKey(int level = -1, int model = 0)
{
    return RkAPMPriceKey(theMail, level, RkDiscountModel(RkDiscountModelEnum(model)));
}
} // namespace

class TestRkAPMArticlePriceInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Totals worked out by hand from the level table of prints().
    void bulkPrices_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("level");
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("one") << 1 << 30 << 1;
        QTest::newRow("nine") << 9 << 270 << 1;
        QTest::newRow("ten: discount price wins") << 10 << 240 << 2;
        QTest::newRow("forty-nine") << 49 << 1176 << 2;
        QTest::newRow("fifty") << 50 << 1000 << 3;
        // 100000 x 30000 leaves the 32-bit range: no price, not a wrapped total.
        QTest::newRow("overflow") << 200000000 << -1 << 3;
    }
    void bulkPrices()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(int, level);
        const RkAPMArticlePriceInfo article = prints();
        QCOMPARE(article.bestDiscountLevel(mailKey(0, 2), count), level);
        // The caller's level and model do not matter.
        QCOMPARE(article.priceFor(mailKey(5, 16), count, RkMoney(0), nullptr, nullptr).amount(), total);
    }

    void readAndLimits()
    {
        const RkAPMArticlePriceInfo article = prints();
        QVERIFY(article.isValid());
        QCOMPARE(article.maxDiscountLevel(), 3);
        QCOMPARE(article.priceValue(mailKey(1, 2)).upperLimit(), 9);
        QCOMPARE(article.priceValue(mailKey(2, 2)).upperLimit(), 49);
        QCOMPARE(article.priceValue(mailKey(3, 2)).upperLimit(), -1);
        QCOMPARE(article.transferModel().value(), TransferModel_UNKNOWN);
        QVERIFY(!article.isOrderableThisWay(theShop));
        QVERIFY(article.isOrderableThisWay(theMail));
        QVERIFY(!article.canOrderPOS());

        // Level 0 of a model other than bulk asks for nothing.
        QVERIFY(article.discountLimits(mailKey(0, 16)).isEmpty());
        const RkDiscountLimitSet limits = article.discountLimits(mailKey(-1, 2));
        QCOMPARE(limits.size(), 4);
        QVERIFY(limits.contains(RkDiscountLimit(RkDiscountModel(DiscountModel_BULK), 2, 10, 49)));

        const RkPriceBundle bound =
            article.pricesAtBound(mailKey(), RkDiscountLimit(RkDiscountModel(DiscountModel_BULK), 7, 10, 49));
        QCOMPARE(bound.price().amount(), 24);
        QCOMPARE(bound.minCount(), 10);
        QCOMPARE(article.priceAtBound(mailKey(), RkDiscountLimit(RkDiscountModel(DiscountModel_BULK), 9, 77, -1)),
                 RkPriceBundle().price());

        // An element without any price is no price information.
        QVERIFY(!info(101, "article", QString()).isValid());
        // Unknown order-source texts are stored under their own keys and never found.
        const RkAPMArticlePriceInfo odd =
            info(102, "article", "<price input_source='7' delivery_type='1' type='b' level='1' price='5'/>");
        QVERIFY(odd.isValid());
        QCOMPARE(odd.priceFor(mailKey(), 1, RkMoney(0), nullptr, nullptr).amount(), -1);
    }

    void transferPrices_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("billingSum");
        QTest::addColumn<int>("total");
        QTest::newRow("empty cart") << 0 << 0 << 0;
        QTest::newRow("small order") << 5 << 3000 << 495;
        QTest::newRow("many items") << 25 << 3000 << 495; // model z answers first-come and is taken at once
        QTest::newRow("large sum") << 5 << 6000 << 0;
        QTest::newRow("exact bound") << 1 << 5000 << 0;
    }
    void transferPrices()
    {
        QFETCH(int, count);
        QFETCH(int, billingSum);
        QFETCH(int, total);
        const RkAPMArticlePriceInfo transfer = shipping();
        QCOMPARE(transfer.transferModel().value(), TransferModel_1);
        QCOMPARE(transfer.priceFor(mailKey(), count, RkMoney(billingSum), nullptr, nullptr).amount(), total);
        QCOMPARE(transfer.transferPriceFor(mailKey(), count, RkMoney(billingSum), nullptr).amount(), total);
    }

    void flatOperations()
    {
        const RkAPMArticlePriceInfo transfer = shipping();
        QCOMPARE(transfer.priceBulkTransfer(mailKey(), 25, nullptr).amount(), 0);
        QCOMPARE(transfer.priceBulkTransfer(mailKey(), 19, nullptr).amount(), 495);
        QCOMPARE(transfer.priceBillingSumTransfer(mailKey(), RkMoney(4999), nullptr).amount(), 495);
        RkAPMBillPositionList positions;
        QCOMPARE(transfer.priceBillingSumTransfer(mailKey(), RkMoney(0), &positions).amount(), 0);
        QVERIFY(positions.isEmpty());
        QCOMPARE(transfer.priceBulkTransfer(mailKey(), 3, &positions).amount(), 495);
        QCOMPARE(positions.size(), 1);
        QCOMPARE(positions.first()->unitCount(), 1);
        QCOMPARE(positions.first()->unitPrice().amount(), 495);
        qDeleteAll(positions);
    }

    void expressFee_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("mail");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("positions");
        QTest::addColumn<bool>("valid");
        QTest::newRow("three expressable items") << 3 << true << 990 << 1 << true;
        QTest::newRow("nothing expressable") << 0 << true << 0 << 0 << true;
        // No express price for the shop: the bill learns that it is not valid.
        QTest::newRow("no price for the order source") << 2 << false << -1 << 1 << false;
    }
    void expressFee()
    {
        QFETCH(int, count);
        QFETCH(bool, mail);
        QFETCH(int, total);
        QFETCH(int, positions);
        QFETCH(bool, valid);
        const RkAPMArticlePriceInfo express =
            info(800, "express_fee", price("level='0' quantity='1' price='990'") + price("type='b' level='0' price='1'"));
        RkAPMPriceKey key(mail ? theMail : theShop, 4, RkDiscountModel(DiscountModel_EXPRESS));
        QCOMPARE(express.priceFor(key, count, RkMoney(0), nullptr, nullptr).amount(), total);
        RkAPMBillPositionList list;
        QCOMPARE(express.priceExpressFee(key, count, &list).amount(), total);
        QCOMPARE(list.size(), positions);
        QCOMPARE(list.isValid(), valid);
        qDeleteAll(list);
    }

    void photoPackage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("nonOffer");
        QTest::newRow("no photos") << 0 << -1 << -1;
        QTest::newRow("inside the package") << 15 << 999 << 1199;
        QTest::newRow("package bound") << 20 << 999 << 1199;
        QTest::newRow("one more photo") << 21 << 999 + 39 << 1199 + 39;
        QTest::newRow("thirty photos") << 30 << 999 + 10 * 39 << 1199 + 10 * 39;
        QTest::newRow("bulk") << 100 << 2900 << -1;
    }
    void photoPackage()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(int, nonOffer);
        const RkAPMArticlePriceInfo article = package();
        QCOMPARE(article.discountModels(), QSet<int>{1024});
        QCOMPARE(article.fotoBasePackageLimit(theMail).upperLimit(), 20);
        QCOMPARE(article.priceFor(mailKey(), count, RkMoney(0), nullptr, nullptr).amount(), total);
        RkAPMBillPositionList list;
        QCOMPARE(article.priceFotoPackage(mailKey(-1, 1024), count, &list).amount(), total);
        if (total < 0) {
            QVERIFY(list.isEmpty());
            return;
        }
        QCOMPARE(list.size(), 1);
        const RkAPMBillPositionAbstract* position = list.first();
        QCOMPARE(position->unitCount(), 1);
        QCOMPARE(position->itemsPerUnit(), count);
        QCOMPARE(position->unitPrice().amount(), total);
        QCOMPARE(position->nonOfferPrice().amount(), nonOffer);
        QCOMPARE(position->positionPrice().amount(), total);
        qDeleteAll(list);
    }

    // Products A (base 500, unit 100, 3 items) and B (base 300, unit 50, 2 items).
    void noPriceMakesInvalidPosition()
    {
        QCOMPARE(prints().priceFor(RkAPMPriceKey(theDisc), 3, RkMoney(0), nullptr, nullptr).amount(), -1);
        RkAPMBillPositionList list;
        QCOMPARE(prints().priceBulk(RkAPMPriceKey(theDisc, 1, RkDiscountModel(DiscountModel_BULK)), 3, &list).amount(), -1);
        QCOMPARE(list.size(), 1);
        QVERIFY(!list.isValid());
        QCOMPARE(list.first()->positionPrice().amount(), 0);
        qDeleteAll(list);
    }
};

RK_REGISTER_TEST(TestRkAPMArticlePriceInfo)
#include "TestRkAPMArticlePriceInfo.moc"
