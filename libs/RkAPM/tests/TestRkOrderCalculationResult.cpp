#include <QDomDocument>
#include <QTest>

#include "RkOrderCalculationResult.h"
#include "RkTestRegistry.h"

namespace {
// Two bills: group 5 with two positions (articles the catalogue does not
// know, so they sort by position number), group 3 with one.
const char* const theAnswer = R"(<content>
  <total_products_quantity>6</total_products_quantity>
  <total_bill_sum>14000</total_bill_sum>
  <total_coupon_sum>800</total_coupon_sum>
  <total_products_sum>12000</total_products_sum>
  <total_transfer>990</total_transfer>
  <total_parts>%1</total_parts>
  <permitted_pay_methods>
    <permitted_pay_method id='7'>
      <permitted_shipment_methods>
        <permitted_shipment_method id='0' express_available='yes'/>
        <permitted_shipment_method id='-1'/>
        <permitted_shipment_method id='96'/>
      </permitted_shipment_methods>
    </permitted_pay_method>
    <permitted_pay_method id='-1'/>
    <permitted_pay_method/>
    <permitted_pay_method id='25'/>
  </permitted_pay_methods>
  <order>
    <group_id>5</group_id>
    <bill_sum>10000</bill_sum>
    <sales_tax>1900</sales_tax>
    <transfer id='801' model='2' price='495' discount_type='f' discount_level='1'/>
    <express_fee id='0' price='0'/>
    <orderposition pos='2' art_id='901' quantity='2' price='1000'>
      <parts><part order_part_id='1' art_id='950' quantity='1' price='150'/></parts>
    </orderposition>
    <orderposition pos='1' art_id='902' quantity='3' number_of_photos='24' price='500' total_price='1500'>
      <parts>
        <part order_part_id='1' art_id='960' quantity='1' price='100'/>
        <part order_part_id='2' art_id='961' quantity='1' price='50'/>
        <part order_part_id='3' art_id='960' quantity='2' price='100'/>
      </parts>
    </orderposition>
    <coupon_sum code='X'>500</coupon_sum>
    <shipping_times>
      <shipping_time express='0' min='2026-12-20T10:00:00' max='2026-12-22T10:00:00'/>
      <shipping_time express='3' min='2026-12-19T10:00:00'/>
    </shipping_times>
  </order>
  <order>
    <group_id>3</group_id>
    <bill_sum>4000</bill_sum>
    <provincial_sales_tax>80</provincial_sales_tax>
    <paymethod_fee id='31' price='150'/>
    <orderposition pos='1' art_id='903' quantity='1' price='4000' total_price='4000'/>
    <coupon_sum code='X'>300</coupon_sum>
    <shipping_times>
      <shipping_time express='3' min='2026-12-21T10:00:00' max='2026-12-23T10:00:00'/>
      <shipping_time express='7' min='2026-12-21T10:00:00'/>
    </shipping_times>
  </order>
  <order>
    <group_id>9</group_id>
    <bill_sum>1</bill_sum>
  </order>
  <order>
    <group_id>x9</group_id>
    <orderposition pos='1' art_id='903' quantity='1'/>
  </order>
</content>)";

QList<int> groupsOf(const RkOCRBillList& bills)
{
    QList<int> groups;
    for (const RkOCRBill& bill : bills)
        groups << bill.shippingGroupId().id();
    return groups;
}

QStringList childLines(const QDomElement& parent)
{
    QStringList lines;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        lines << child.tagName() + QLatin1Char(' ') + child.attribute(QStringLiteral("id")) + QLatin1Char(' ')
                     + child.attribute(QStringLiteral("price"));
    return lines;
}
} // namespace

class TestRkOrderCalculationResult : public QObject
{
    Q_OBJECT

    QDomDocument myDocument;

    RkOrderCalculationResult read(int totalParts, const QString& answer = QString::fromUtf8(theAnswer))
    {
        myDocument.setContent(answer.arg(totalParts));
        return RkOrderCalculationResult(RkAPMStatus(), myDocument.documentElement());
    }

private Q_SLOTS:
    void totalsAndBills()
    {
        const RkOrderCalculationResult result = read(2);
        QVERIFY(result.isValid());
        QCOMPARE(result.numOfBills(), 2);
        QCOMPARE(result.numOfProducts(), 6);
        QCOMPARE(result.totalBillSum(), RkMoney(14000));
        QCOMPARE(result.totalCouponSum(), RkMoney(800));
        QCOMPARE(result.totalProductsSum(), RkMoney(12000));
        QCOMPARE(result.totalTransfer(), RkMoney(990));
        // Bills without positions or with an unreadable group are dropped.
        QCOMPARE(groupsOf(result.bills()), (QList<int>{3, 5}));
        QCOMPARE(groupsOf(result.billsInDeclarationOrder()), (QList<int>{5, 3}));
        QVERIFY(!result.bill(RkShippingGroupId(9)).isValid());
    }

    void billFigures()
    {
        const RkOCRBill five = read(2).bill(RkShippingGroupId(5));
        QCOMPARE(five.totalSumValue(), RkMoney(10000));
        QVERIFY(five.salesTaxIsValid());
        QVERIFY(!five.provincialSalesTaxIsValid());
        QCOMPARE(five.subTotalValue(), RkMoney(8100));
        QCOMPARE(five.transferFee(), RkMoney(495));
        QCOMPARE(five.expressFee(), RkMoney(0));
        const RkOCRBill three = read(2).bill(RkShippingGroupId(3));
        QCOMPARE(three.subTotalValue(), RkMoney(3920));
        QCOMPARE(three.paymentFee(), RkMoney(150));
    }

    // Worked out by hand from the answer above.
    void positionFigures_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("fotos");
        QTest::addColumn<int>("totalFotos");
        QTest::addColumn<int>("subTotal");
        QTest::addColumn<int>("total");
        // 24 photos x 3 pieces; 1500 + 3 x (100 + 50 + 2 x 100).
        QTest::newRow("pos 1") << 0 << 1 << 72 << 76 << 850 << 2550;
        // No photo count: 1 per piece; no total from the server stays no total.
        QTest::newRow("pos 2") << 1 << 2 << 2 << 3 << 1150 << -1;
    }
    void positionFigures()
    {
        QFETCH(int, index);
        QFETCH(int, pos);
        QFETCH(int, fotos);
        QFETCH(int, totalFotos);
        QFETCH(int, subTotal);
        QFETCH(int, total);
        const RkOCRBillPosition position = read(2).bill(RkShippingGroupId(5)).positions().at(index);
        QCOMPARE(position.orderPositionId(), pos);
        QCOMPARE(position.numberOfFotos(), fotos);
        QCOMPARE(position.totalNumberOfFotos(), totalFotos);
        QCOMPARE(position.subTotalPrice(), RkMoney(subTotal));
        QCOMPARE(position.totalPrice(), RkMoney(total));
        QVERIFY(!position.findProduct());
        QCOMPARE(position.shippingGroupId().id(), -1);
        QCOMPARE(position.countPages(), 0);
    }

    void partsUnify()
    {
        const RkOCRBillPosition position = read(2).bill(RkShippingGroupId(5)).positions().at(0);
        const RkOCRBillPositionPartList unified = position.orderParts().unified();
        QCOMPARE(unified.size(), 2);
        QCOMPARE(unified.at(0).articleId().id(), 961);
        QCOMPARE(unified.at(1).articleId().id(), 960);
        QCOMPARE(unified.at(1).quantity(), 3);
        QCOMPARE(unified.at(1).orderPartId(), 1);
        QCOMPARE(unified.at(1).price(), RkMoney(100));
        QCOMPARE(position.orderParts().size(), 3);
        QCOMPARE(position.orderParts().at(0).quantity(), 1);
    }

    void usedQuantitiesAreSharedByCopies()
    {
        RkOrderCalculationResult result = read(2);
        const RkOCRBill bill = result.bill(RkShippingGroupId(5));
        RkOCRBillPosition taken = bill.positionByArticleId(RkArticleId(902));
        QCOMPARE(taken.freeQuantity(), 3);
        taken.reduceFreeQuantity(3);
        QCOMPARE(result.bill(RkShippingGroupId(5)).positions().at(0).freeQuantity(), 0);
        QVERIFY(!bill.positionByArticleId(RkArticleId(902)).isValid());
        // Parts: the first part of an article with quantity left.
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("op"));
        taken.orderPartByArticleId(RkArticleId(960)).buildPriceInformation(element, 1);
        QCOMPARE(element.attribute(QStringLiteral("price")), QStringLiteral("100"));
        QCOMPARE(element.attribute(QStringLiteral("art_id")), QStringLiteral("960"));
        QCOMPARE(taken.orderPartByArticleId(RkArticleId(960)).orderPartId(), 3);
        result.initForDravo();
        QCOMPARE(bill.positionByArticleId(RkArticleId(902)).freeQuantity(), 3);
        QCOMPARE(taken.orderPartByArticleId(RkArticleId(960)).orderPartId(), 1);
    }

    void couponsMergeAndMarking()
    {
        RkOrderCalculationResult result = read(2);
        const RkOCRBill before = result.bill(RkShippingGroupId(5));
        const RkOCRBillCouponList merged = result.coupons();
        QCOMPARE(merged.size(), 1);
        QCOMPARE(merged.at(0).value(), RkMoney(800));
        result.markCouponAsDefective(QStringLiteral("X"));
        QVERIFY(result.bill(RkShippingGroupId(5)).coupons().at(0).isDefective());
        QVERIFY(result.bill(RkShippingGroupId(3)).coupons().at(0).isDefective());
        QVERIFY(!before.coupons().at(0).isDefective());
    }

    void expressTypes()
    {
        const RkOrderCalculationResult result = read(2);
        QCOMPARE(result.possibleExpressTypes(), RkExpressTypeList({ExpressableType_EXPRESS}));
        QCOMPARE(result.possibleExpressTypes(RkShippingGroupId(5)).size(), 2);
        QVERIFY(result.possibleExpressTypes(RkShippingGroupId(9)).isEmpty());
        const RkAPMShippingDate date =
            result.shippingDate(RkExpressKey(RkShippingGroupId(3), RkExpressType(ExpressableType_EXPRESS)));
        QVERIFY(date.isValid());
        QVERIFY(!result.shippingDate(RkExpressKey(RkShippingGroupId(3), RkExpressType(ExpressableType_STANDARD)))
                     .isValid());
        QVERIFY(RkOrderCalculationResult().possibleExpressTypes().isEmpty());
    }

    void permittedMethods()
    {
        const RkOrderCalculationResult result = read(2);
        const RkPermittedPayMethodList permitted(myDocument.documentElement());
        QCOMPARE(permitted.size(), 2);
        QVERIFY(permitted.contains(RkPaymentId(25)));
        QVERIFY(!permitted.contains(RkPaymentId(-1)));
        const RkPermittedShipmentMethodList shipments = permitted.value(RkPaymentId(7)).availableShipmentMethods();
        QCOMPARE(shipments.size(), 2);
        QVERIFY(shipments.at(0).isExpressable());
        QVERIFY(shipments.contains(96));
        QVERIFY(!shipments.contains(-1));
        QVERIFY(permitted.value(RkPaymentId(25)).availableShipmentMethods().isEmpty());
        QVERIFY(!permitted.value(RkPaymentId(3)).isValid());
    }

    void partsMismatchDropsAllBills()
    {
        const RkOrderCalculationResult result = read(3);
        QCOMPARE(result.numOfBills(), 0);
        QVERIFY(!result.isValid());
        QCOMPARE(result.billDeclarationOrder().size(), 2);
    }

    void repeatedGroupReplacesItsBill()
    {
        const QString answer = QStringLiteral(
            "<content><total_parts>%1</total_parts>"
            "<order><group_id>4</group_id><bill_sum>1</bill_sum><orderposition pos='1' art_id='5'/></order>"
            "<order><group_id>4</group_id><bill_sum>2</bill_sum><orderposition pos='1' art_id='5'/></order>"
            "</content>");
        const RkOrderCalculationResult two = read(2, answer);
        QVERIFY(!two.isValid());
        const RkOrderCalculationResult one = read(1, answer);
        QVERIFY(one.isValid());
        const RkOCRBillList declared = one.billsInDeclarationOrder();
        QCOMPARE(groupsOf(declared), (QList<int>{4, 4}));
        QCOMPARE(declared.at(0).totalSumValue(), RkMoney(2));
    }

    void declarationElements()
    {
        const RkOrderCalculationResult result = read(2);
        QDomDocument document;
        QDomElement header = document.createElement(QStringLiteral("header"));
        document.appendChild(header);
        for (int group : {5, 3, 9}) {
            const RkShippingGroupId id(group);
            result.buildOrderDeclarationTransferElement(header, id);
            result.buildOrderDeclarationExpressElement(header, id);
            result.buildOrderDeclarationPaymentElement(header, id);
            result.buildOrderDeclarationShipmentElement(header, id);
            result.buildOrderDeclarationSalesTaxElement(header, id);
        }
        const QStringList expected{
            QStringLiteral("transfer 801 495"),  QStringLiteral("sales_tax  1900"),
            QStringLiteral("transfer 0 0"),      QStringLiteral("paymethod_fee 31 150"),
            QStringLiteral("provincial_sales_tax  80"), QStringLiteral("transfer 0 0"),
        };
        QCOMPARE(childLines(header), expected);
        QCOMPARE(header.firstChildElement().attribute(QStringLiteral("discount_type")), QStringLiteral("F"));
    }

    void clearKeepsNothingButTheStatus()
    {
        RkOrderCalculationResult result = read(2);
        const RkOrderCalculationResult copy = result;
        QVERIFY(copy == result);
        result.clear();
        QCOMPARE(result.numOfBills(), 0);
        QCOMPARE(result.totalBillSum(), RkMoney(0));
        QVERIFY(result.billDeclarationOrder().isEmpty());
        QVERIFY(copy != result);
        QVERIFY(result == RkOrderCalculationResult());
    }
};

RK_REGISTER_TEST(TestRkOrderCalculationResult)
#include "TestRkOrderCalculationResult.moc"
