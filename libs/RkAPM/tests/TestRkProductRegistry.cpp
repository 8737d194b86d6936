#include <QDomDocument>
#include <QTest>

#include "RkAPMCatalogueFixture.h"
#include "RkAPMDataBase.h"
#include "RkAPMObjects.h"
#include "RkPaymentMethod.h"
#include "RkProduct.h"
#include "RkProductAddOn.h"
#include "RkProductExpressFee.h"
#include "RkProductFactory.h"
#include "RkProductList.h"
#include "RkProductPaymentMethodFee.h"
#include "RkProductPrintFun.h"
#include "RkProductRegistry.h"
#include "RkProductRegistryExpressFees.h"
#include "RkProductRegistryPaymentFees.h"
#include "RkProductRegistryShipmentMethodFees.h"
#include "RkProductRegistryTransferFees.h"
#include "RkProductShipmentMethodFee.h"
#include "RkProductTransferFee.h"
#include "RkTestRegistry.h"

namespace {
// Cards in group 4 named so that the number order differs from the text
// order; a calendar that is listed and linked; an add-on with and one
// without a linked article; an article the factory cannot build (no type)
// and one whose class is empty (a single print outside the print groups).
const char* const theCatalogue = R"(<products>
 <articles>
  <article id="1001" name="Fotobuch A4" editor_name="Fotobuch A4" group="2" order_txt_type="BOOK_A4">
   <type arrangement="photobook" cover="HARDCOVER"/></article>
  <article id="1004" name="10 Karten" group="4" order_txt_type="CARD_10"><type arrangement="card"/></article>
  <article id="1005" name="9 Karten" group="4" order_txt_type="CARD_9"><type arrangement="card"/></article>
  <article id="1002" name="Abzug" group="1" order_txt_type="PRINT_10x15"><type arrangement="trivial"/></article>
  <article id="1006" name="Kalender" group="2" order_txt_type="CAL_A3"><type arrangement="calendar"/>
   <linked_articles><linked_article id="1001"/></linked_articles></article>
  <article id="1003" name="Rahmen" group="2"/>
  <article id="1007" name="Leer" group="9"><type arrangement="trivial"/></article>
  %ARTICLES%
 </articles>
 <add_ons>
  <add_on id="2001" name="Zusatzseiten" group="2" order_txt_type="PAGES_A4" price_class="PP1">
   <order_txt_lines head="[PAGES]"/><linked_articles><linked_article id="1001"/></linked_articles></add_on>
  <add_on id="2003" name="Ohne Bezug" group="2" order_txt_type="LOOSE" price_class="PP9">
   <order_txt_lines head="[PAGES]"/></add_on>
  %ADDONS%
 </add_ons>
 %FEES%
</products>)";

const char* const theFees = R"(
 <transfers><transfer id="9001" group="1"/><transfer id="9002" group="2"/><transfer id="9003" group="2"/></transfers>
 <express_fees><express_fee id="9101" group="12" express_id="3"/><express_fee id="9102" group="12"/></express_fees>
 <pay_method_fees><pay_method_fee id="9201" pay_method_id="4"/><pay_method_fee id="9202" pay_method_id=" 4 "/>
 </pay_method_fees>
 <shipment_method_fees><shipment_method_fee id="9301" shipment_method_id="2"/></shipment_method_fees>)";

QByteArray catalogue(const QString& articles, const QString& addOns, bool fees)
{
    QString text = QString::fromUtf8(theCatalogue);
    text.replace(QStringLiteral("%ARTICLES%"), articles)
        .replace(QStringLiteral("%ADDONS%"), addOns)
        .replace(QStringLiteral("%FEES%"), fees ? QString::fromUtf8(theFees) : QString());
    return text.toUtf8();
}

QList<int> ids(const QList<RkProductAbstract*>& products)
{
    QList<int> result;
    for (const RkProductAbstract* product : products)
        result << (product ? product->articleId().id() : -1);
    return result;
}

QList<int> sortedIds(const QSet<RkProductAbstract*>& products)
{
    QList<int> result = ids(products.values());
    std::sort(result.begin(), result.end());
    return result;
}
} // namespace

class TestRkProductRegistry : public QObject
{
    Q_OBJECT

    std::unique_ptr<RkAPMCatalogueFixture> myFixture;
    QDomDocument myDocument;

    // Makes the catalogue the partner's products file, so that the article
    // definitions answer for it, and returns its root for the registries.
    QDomElement load(const QByteArray& products)
    {
        myFixture->write(RkResourceFile(RESOURCE_FILE_PRODUCTS), products);
        RkSingleton<RkAPMObjects>::instance()->updateKeyAccountData();
        myDocument.setContent(products);
        return myDocument.documentElement();
    }

private Q_SLOTS:
    void initTestCase()
    {
        myFixture = std::make_unique<RkAPMCatalogueFixture>();
        QVERIFY(myFixture->isValid());
    }
    void cleanupTestCase() { myFixture.reset(); }

    void registration()
    {
        const QDomElement root = load(catalogue(QString(), QString(), false));
        RkProductRegistry registry;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("article unsupported: 1003 - 'Rahmen'")));
        registry.readProducts(root);
        QCOMPARE(ids(registry.productList()), (QList<int>{1001, 1004, 1005, 1002, 1006}));
        QVERIFY(!registry.productWithArticleID(RkArticleId(1003)));
        QVERIFY(!registry.productWithArticleID(RkArticleId(1007)));
        QVERIFY(!registry.productWithArticleID(RkArticleId(2003)));
        QVERIFY(dynamic_cast<RkProductAddOn*>(registry.productWithArticleID(RkArticleId(2001))));
        QVERIFY(dynamic_cast<RkProductPrintFun*>(registry.productWithArticleID(RkArticleId(1001))));
        QVERIFY(dynamic_cast<RkProduct*>(registry.productWithArticleID(RkArticleId(1002))));
        // A listed product with links is dependent too.
        QCOMPARE(ids(registry.findAddOns(RkArticleId(1001))), (QList<int>{2001, 1006}));
        QCOMPARE(registry.allAddOns().size(), 2);
        QCOMPARE(ids(registry.productList(RkShippingGroupId(4))), (QList<int>{1005, 1004}));
        QCOMPARE(ids(registry.productsForArticleClass(RkArticleClass(ArticleClassCard))), (QList<int>{1005, 1004}));
        QCOMPARE(ids(registry.findDependentProducts(RkArticleId(1001), RkArticleClass(ArticleClassPagePackageAddOn))),
                 QList<int>{2001});
        QVERIFY(registry.existsDependentProduct(RkArticleId(1001), RkArticleClass(ArticleClassPagePackageAddOn)));
        QVERIFY(!registry.existsDependentProduct(RkArticleId(0), RkArticleClass(ArticleClassPagePackageAddOn)));
        QCOMPARE(registry.findDependentProduct(RkArticleId(1001), RkPriceClass::create(QStringLiteral("PP1"))),
                 registry.productWithArticleID(RkArticleId(2001)));
        QVERIFY(!registry.findDependentProduct(RkArticleId(1001), RkPriceClass()));
        QVERIFY(registry.existsAnyAddOn(RkArticleClass(ArticleClassPagePackageAddOn)));
    }

    void lookupsByType()
    {
        const QDomElement root = load(catalogue(QString(), QString(), false));
        RkProductRegistry registry;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("article unsupported")));
        registry.readProducts(root);
        QCOMPARE(registry.findProductAbstract(RkProductType(QStringLiteral("CARD_10")))->articleId().id(), 1004);
        QCOMPARE(registry.findProductAbstract(RkProductType(QStringLiteral("PAGES_A4")))->articleId().id(), 2001);
        QVERIFY(!registry.findProductAbstract(RkProductType(QStringLiteral("NEW_PAGES"))));
        // A newer catalogue brings the type: the remembered miss must not hide it.
        const QDomElement newer = load(catalogue(QString(),
                                                 QStringLiteral("<add_on id='2005' name='Neu' group='2' "
                                                                "order_txt_type='NEW_PAGES' price_class='PP5'>"
                                                                "<order_txt_lines head='[PAGES]'/><linked_articles>"
                                                                "<linked_article id='1004'/></linked_articles></add_on>"),
                                                 false));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("article unsupported")));
        registry.readProducts(newer);
        QVERIFY(registry.findProductAbstract(RkProductType(QStringLiteral("NEW_PAGES"))));
        QCOMPARE(ids(registry.findAddOns(RkArticleId(1004))), QList<int>{2005});
    }

    // Empty means none here; all is every listed product.
    void findProducts_data()
    {
        QTest::addColumn<QList<qint64>>("classes");
        QTest::addColumn<QList<qint64>>("covers");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("no filter") << QList<qint64>{} << QList<qint64>{} << QList<int>{1001, 1002, 1004, 1005, 1006};
        QTest::newRow("books") << QList<qint64>{qint64(ArticleClassBook)} << QList<qint64>{} << QList<int>{1001};
        QTest::newRow("cards and books") << QList<qint64>{qint64(ArticleClassBook), qint64(ArticleClassCard)}
                                         << QList<qint64>{} << QList<int>{1001, 1004, 1005};
        QTest::newRow("hardcover") << QList<qint64>{} << QList<qint64>{1} << QList<int>{1001};
        QTest::newRow("no match") << QList<qint64>{qint64(ArticleClassPosterFoto)} << QList<qint64>{}
                                  << QList<int>{};
        // Whole values: the calendar class 6 is not the normal calendar 2.
        QTest::newRow("whole value") << QList<qint64>{qint64(ArticleClassCalendar)} << QList<qint64>{}
                                     << QList<int>{};
    }
    void findProducts()
    {
        QFETCH(QList<qint64>, classes);
        QFETCH(QList<qint64>, covers);
        QFETCH(QList<int>, expected);
        const QDomElement root = load(catalogue(QString(), QString(), false));
        RkProductRegistry registry;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("article unsupported")));
        registry.readProducts(root);
        RkEmptyMeansAllSet<RkArticleClass> classSet;
        for (qint64 value : classes)
            classSet.insert(RkArticleClass(RkArticleClassEnum(value)));
        RkEmptyMeansAllSet<RkCoverType> coverSet;
        for (qint64 value : covers)
            coverSet.insert(RkCoverType(RkCoverTypeEnum(value)));
        QCOMPARE(sortedIds(registry.findProducts(classSet, coverSet)), expected);
    }

    void rereadMarksVanishedArticles()
    {
        RkProductRegistry registry;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("article unsupported")));
        registry.readProducts(load(catalogue(QString(), QString(), false)));
        RkProductAbstract* nine = registry.productWithArticleID(RkArticleId(1005));
        QByteArray without = catalogue(QString(), QString(), false);
        without.replace("<article id=\"1005\" name=\"9 Karten\" group=\"4\" order_txt_type=\"CARD_9\">"
                        "<type arrangement=\"card\"/></article>",
                        "");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("article unsupported")));
        registry.readProducts(load(without));
        QCOMPARE(registry.productWithArticleID(RkArticleId(1005)), nine);
        QVERIFY(nine->isDeprecated());
        QVERIFY(!nine->isOrderable());
        QVERIFY(nine->name().endsWith(QStringLiteral(" (nicht mehr lieferbar)")));
        QCOMPARE(ids(registry.productList(RkShippingGroupId(4))), (QList<int>{1005, 1004}));
        QCOMPARE(ids(registry.productsForShippingGroup(RkShippingGroupId(4), true)), QList<int>{1004});
        QVERIFY(!registry.productWithArticleID(RkArticleId(1004))->isDeprecated());
        // Add-ons are not marked.
        QVERIFY(!registry.productWithArticleID(RkArticleId(2001))->isDeprecated());
    }

    void missingGroupIsReported()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<products><articles/></products>"));
        RkProductRegistry registry;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no node.*add_ons")));
        registry.readProducts(document.documentElement());
        QVERIFY(registry.productList().isEmpty());
    }

    void feeRegistries()
    {
        const QDomElement root = load(catalogue(QString(), QString(), true));
        RkProductRegistryTransferFees transfers;
        RkProductRegistryExpressFees express;
        RkProductRegistryPaymentFees payments;
        RkProductRegistryShipmentMethodFees shipments;
        transfers.readProducts(root);
        express.readProducts(root);
        payments.readProducts(root);
        shipments.readProducts(root);
        QCOMPARE(transfers.transferProduct(RkShippingGroupId(2))->articleId().id(), 9003);
        QCOMPARE(transfers.transferProduct(RkShippingGroupId(1))->articleId().id(), 9001);
        QCOMPARE(transfers.productWithArticleID(RkArticleId(9002))->articleId().id(), 9002);
        const RkExpressKey key(RkShippingGroupId(12), RkExpressType(ExpressableType_EXPRESS));
        QCOMPARE(express.expressFeeProduct(key)->articleId().id(), 9101);
        QVERIFY(express.hasAnyExpressFeeProduct(RkShippingGroupId(12)));
        QVERIFY(!express.hasAnyExpressFeeProduct(RkShippingGroupId(2)));
        QCOMPARE(express.expressFeeProducts(RkShippingGroupId(12)).size(), 1);
        QVERIFY(!express.productWithArticleID(RkArticleId(9102)));
        QCOMPARE(int(express.expressType(RkArticleId(9101)).value()), 2);
        QCOMPARE(int(express.expressType(RkArticleId(1)).value()), 1);
        QVERIFY(express.findExpressTypes(RkShippingGroupId(2), RkAPMPriceKey(RkOrderSource::onlineMailOrder()))
                    .isEmpty());
        QVERIFY(dynamic_cast<RkProductExpressFee*>(express.expressFeeProduct(key)));
        QDomDocument methodDocument;
        methodDocument.setContent(QStringLiteral("<m id='4'/>"));
        const RkPaymentMethod method(RkPaymentClass(PaymentClass_PAY_METHOD), methodDocument.documentElement());
        QCOMPARE(payments.paymentFeeProduct(method)->articleId().id(), 9202);
        QCOMPARE(shipments.idOfShipmentMethodFeeProduct(2), 9301);
        QCOMPARE(shipments.idOfShipmentMethodFeeProduct(5), 0);
        // A newer catalogue without fees forgets them; the products stay alive.
        RkProductAbstract* old = transfers.transferProduct(RkShippingGroupId(2));
        QDomDocument empty;
        empty.setContent(QStringLiteral("<products/>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no node.*transfers")));
        transfers.readProducts(empty.documentElement());
        QVERIFY(!transfers.transferProduct(RkShippingGroupId(2)));
        QCOMPARE(old->articleId().id(), 9003);
    }

    void factoryKinds_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("kind");
        QTest::newRow("trivial") << "<article id='1'><type arrangement='trivial'/></article>" << "RkProduct";
        QTest::newRow("photobook") << "<article id='1'><type arrangement='photobook'/></article>" << "RkProductPrintFun";
        QTest::newRow("trivial and gift") << "<article id='1'><type arrangement='trivial,gift'/></article>" << "";
        QTest::newRow("empty arrangement") << "<article id='1'><type arrangement=''/></article>" << "";
        QTest::newRow("no type") << "<article id='1'/>" << "";
        QTest::newRow("add-on") << "<add_on id='1' price_class='PC'/>" << "RkProductAddOn";
        QTest::newRow("expressFee") << "<expressFee id='1' express_id='3'/>" << "RkProductExpressFee";
        QTest::newRow("transfer") << "<transferFee id='1'/>" << "RkProductTransferFee";
        QTest::newRow("payment") << "<pay_method_fee id='1'/>" << "RkProductPaymentMethodFee";
        QTest::newRow("shipment") << "<shipmentMethodFee id='1'/>" << "RkProductShipmentMethodFee";
        QTest::newRow("all fees") << "<fee id='1'/>" << "";
    }
    void factoryKinds()
    {
        QFETCH(QString, xml);
        QFETCH(QString, kind);
        QDomDocument document;
        document.setContent(xml);
        std::unique_ptr<RkProductAbstract> product(
            RkSingleton<RkProductFactory>::instance()->build(document.documentElement()));
        QString built;
        if (dynamic_cast<RkProductPrintFun*>(product.get()))
            built = QStringLiteral("RkProductPrintFun");
        else if (dynamic_cast<RkProduct*>(product.get()))
            built = QStringLiteral("RkProduct");
        else if (dynamic_cast<RkProductAddOn*>(product.get()))
            built = QStringLiteral("RkProductAddOn");
        else if (dynamic_cast<RkProductExpressFee*>(product.get()))
            built = QStringLiteral("RkProductExpressFee");
        else if (dynamic_cast<RkProductTransferFee*>(product.get()))
            built = QStringLiteral("RkProductTransferFee");
        else if (dynamic_cast<RkProductPaymentMethodFee*>(product.get()))
            built = QStringLiteral("RkProductPaymentMethodFee");
        else if (dynamic_cast<RkProductShipmentMethodFee*>(product.get()))
            built = QStringLiteral("RkProductShipmentMethodFee");
        QCOMPARE(built, kind);
    }

    void productFields()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<r><add_on price_class='PC'/><express_fee express_id='3'/>"
                                           "<pay_method_fee pay_method_id='12abc'/><shipment_method_fee/></r>"));
        const QDomElement root = document.documentElement();
        const RkProductAddOn addOn(root.firstChildElement(QStringLiteral("add_on")));
        QCOMPARE(addOn.articleId().id(), 0);
        QCOMPARE(addOn.shippingGroupId().id(), -1);
        QVERIFY(!addOn.isDeprecated());
        QCOMPARE(addOn.priceClass().toString(), QStringLiteral("PC"));
        QCOMPARE(int(RkProductExpressFee(root.firstChildElement(QStringLiteral("express_fee"))).expressType().value()),
                 2);
        QCOMPARE(RkProductPaymentMethodFee(root.firstChildElement(QStringLiteral("pay_method_fee"))).paymentId().id(),
                 -1);
        QCOMPARE(RkProductShipmentMethodFee(root.firstChildElement(QStringLiteral("shipment_method_fee")))
                     .shippingMethodId(),
                 -1);
        RkProduct product(root);
        product.update(QDomElement());
        QVERIFY(product.isDeprecated());
        QVERIFY(RkProductAbstract::nullProduct() == RkProductAbstract::nullProduct());
        QVERIFY(RkProductAbstract::nullProduct()->isDeprecated());
    }

    void nameOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("first");
        QTest::newRow("10 x / 9 x") << "10 x" << "9 x" << false;
        QTest::newRow("9 x / 10 x") << "9 x" << "10 x" << true;
        QTest::newRow("007 / 7") << "007" << "7" << false;
        QTest::newRow("7 / 007") << "7" << "007" << true;
        QTest::newRow("Abc / abd") << "Abc" << "abd" << true;
        QTest::newRow("abc / ABC") << "abc" << "ABC" << false;
        QTest::newRow("ABC / abc") << "ABC" << "abc" << false;
        QTest::newRow("Poster / Photobook") << "Poster" << "Photobook" << true;
        QTest::newRow("calendar / Calendar2") << "calendar" << "Calendar2" << true;
        QTest::newRow("too long a number") << "99999999999 a" << "1 a" << true;
    }
    void nameOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, first);
        QCOMPARE(sortByNumber(a, b), first);
    }

    void listEqualityIgnoresOrderAndRepeats()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<add_on/>"));
        RkProductAddOn a(document.documentElement());
        RkProductAddOn b(document.documentElement());
        QVERIFY(RkProductList({&a, &b}) == RkProductList({&b, &a}));
        QVERIFY(RkProductList({&a, &b}) == RkProductList({&a, &a}));
        QVERIFY(RkProductList({&a, &a}) != RkProductList({&a, &b}));
        QVERIFY(RkProductList({&a}) != RkProductList({&b}));
        QCOMPARE(RkProductList({&a, nullptr, &b}).withoutNullPointers().size(), 2);
    }

    void priceBundleOrder()
    {
        const RkPriceBundle cheap(RkArticleId(1), RkMoney(100), RkMoney(150), 1);
        const RkPriceBundle dearer(RkArticleId(1), RkMoney(120), RkMoney(200), 1);
        const RkPriceBundle cheapBigDiscount(RkArticleId(2), RkMoney(100), RkMoney(300), 1);
        QVERIFY(cheap < dearer);
        QVERIFY(cheapBigDiscount < cheap);
        QVERIFY(!(cheap < cheap));
        QVERIFY(!RkPriceBundle().price().isValid());
    }
};

RK_REGISTER_TEST(TestRkProductRegistry)
#include "TestRkProductRegistry.moc"
