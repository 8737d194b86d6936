#include <QDomDocument>
#include <QSignalSpy>
#include <QTest>

#include "RkAPMCatalogueFixture.h"
#include "RkAPMConfig.h"
#include "RkAPMGlobalStatus.h"
#include "RkAPMSettings.h"
#include "RkOrderingDetails.h"
#include "RkTestRegistry.h"

namespace {
// Online mail order permits the invoice and the credit cards; the online
// shop the invoice and cash. The disc shop is not offered.
const char* const theDetails = R"(<ordering_details>
  <groups transfer_calculation='0' combination='0'/>
  <pay_methods>
    <pay_method id='5' name='Rechnung' allows_shipping_address='true'/>
    <pay_method id='1' name='Kreditkarte'/>
    <pay_method name='Barzahlung'/>
  </pay_methods>
  <credit_cards>
    <card id='12' name='Visa' brand='VISA'/>
    <card id='13' name='Master' brand='MASTER'/>
  </credit_cards>
  <order_sources>
    <order_source input_source='0' delivery_type='1'><permitted_pay_method id='5'/><permitted_pay_method id='1'/></order_source>
    <order_source input_source='0' delivery_type='0'><permitted_pay_method id='5'/><permitted_pay_method id='0'/></order_source>
  </order_sources>
  <shipment_methods>
    <shipment_method id='0' name='Standard'/>
    <shipment_method id='3' name='DHL'/>
  </shipment_methods>
</ordering_details>)";

RkOrderingDetails* details()
{
    return RkOrderingDetails::instance();
}

RkAPMGlobalStatus* globalStatus()
{
    return RkSingleton<RkAPMGlobalStatus>::instance();
}

RkPaymentMethod method(const RkOrderSource& source, int id, const QString& brand = QString())
{
    return details()->paymentMethod(source, RkPaymentId(id), brand);
}

const RkOrderSource theMail = RkOrderSource::onlineMailOrder();
const RkOrderSource theShop = RkOrderSource::onlinePointOfSale();
const RkOrderSource theDisc = RkOrderSource::cdPointOfSale();

// A configuration read anew, beside the program's one.
class FreshConfig : public RkAPMConfig
{
};
} // namespace

Q_DECLARE_METATYPE(RkOrderSource)

// The order context: the program's current order source with its payment
// and shipment choice, and the payment remembered per order source.
class TestRkAPMOrderContext : public QObject
{
    Q_OBJECT
    RkAPMCatalogueFixture* myCatalogue = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkAPMCatalogueFixture;
        QVERIFY(myCatalogue->isValid());
        // The configured default is the disc shop, which the partner does not offer.
        QVERIFY(myCatalogue->write(RkResourceFile(RESOURCE_FILE_APPEARANCE),
                                   "<appearance><defaultOrderSource inputSource='1' deliveryType='0'/></appearance>"));
        QDomDocument document;
        QVERIFY(document.setContent(QByteArray(theDetails)));
        details()->updateFromElement(document.documentElement());
        QCOMPARE(details()->availableOrderSources().size(), 2);
    }
    void cleanupTestCase() { delete myCatalogue; }

    // Runs first: the global status is created here.
    void unavailableDefaultFallsBackToTheFirstOrderSource()
    {
        QCOMPARE(RkAPMConfig::instance()->defaultOrderSource(), theDisc);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Konfiguriere auf den ersten")));
        RkAPMGlobalStatus* status = globalStatus();
        // The online shop sorts before online mail order.
        QCOMPARE(status->orderSource(), theShop);
        QCOMPARE(status->priceKey().orderSource(), theShop);
        // Nothing remembered yet: no starting payment; the default shipment.
        QVERIFY(!status->paymentMethod().isValid());
        QCOMPARE(status->status().shipmentMethod().id(), 0);
    }

    void sameOrderSourceChangesNothing()
    {
        RkAPMGlobalStatus* status = globalStatus();
        status->setOrderSource(theShop);
        status->setPaymentMethod(method(theShop, 5));
        QSignalSpy changed(status, &RkAPMGlobalStatus::orderSourceChanged);
        status->setOrderSource(theShop);
        status->setPriceKey(RkAPMPriceKey(theShop, 2, RkDiscountModel(DiscountModel_BULK)));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(status->paymentMethod().paymentId().id(), 5);
    }

    void changingTheDeliveryTypeRechoosesThePayment()
    {
        RkAPMGlobalStatus* status = globalStatus();
        status->setOrderSource(theShop);
        status->setPaymentMethod(method(theShop, 0));
        QCOMPARE(status->paymentMethod().paymentId().id(), 0);
        QSignalSpy changed(status, &RkAPMGlobalStatus::orderSourceChanged);
        // Cash is not permitted by mail: the remembered payment of mail order
        // ("-1", nothing) replaces it.
        status->setPriceKey(RkAPMPriceKey(theMail, 3, RkDiscountModel(DiscountModel_BULK)));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<RkOrderSource>(), theMail);
        QCOMPARE(status->priceKey(), RkAPMPriceKey(theMail, -1, RkDiscountModel()));
        QVERIFY(!status->paymentMethod().isValid());
        // The invoice is permitted in both ways and stays.
        status->setPaymentMethod(method(theMail, 5));
        status->setOrderSource(theShop);
        QCOMPARE(status->paymentMethod().paymentId().id(), 5);
    }

    void onlyTheInputSourceChangedKeepsThePayment()
    {
        RkAPMStatus status;
        status.setOrderSource(theShop);
        status.setPaymentMethod(method(theShop, 0));
        status.setOrderSource(theDisc);
        QCOMPARE(status.orderSource(), theDisc);
        QCOMPARE(status.paymentMethod().paymentId().id(), 0);
    }

    void flags_data()
    {
        QTest::addColumn<RkOrderSource>("source");
        QTest::addColumn<QList<bool>>("flags");
        // point of sale, mail order, online point of sale, online mail order,
        // disc point of sale, net order
        QTest::newRow("online shop") << theShop << QList<bool>{true, false, true, false, false, true};
        QTest::newRow("online mail order") << theMail << QList<bool>{false, true, false, true, false, true};
        QTest::newRow("disc shop") << theDisc << QList<bool>{true, false, false, false, true, false};
    }
    void flags()
    {
        QFETCH(RkOrderSource, source);
        QFETCH(QList<bool>, flags);
        RkAPMStatus status;
        status.setOrderSource(source);
        QCOMPARE((QList<bool>{status.isPointOfSale(), status.isMailOrder(), status.isOnlinePointOfSale(),
                              status.isOnlineMailOrder(), status.isCDPointOfSale(), status.isNetOrder()}),
                 flags);
        QVERIFY(status.hasOrderSource(source));
        // The invoice allows a different shipping address, but only by mail.
        status.setPaymentMethod(method(theMail, 5));
        QCOMPARE(status.differentShippingAddressPossible(), source == theMail);
    }

    void reasonableStartingShipment()
    {
        RkAPMStatus status;
        status.setShipmentMethod(details()->shipmentMethods().value(3));
        status.setReasonableStartingShipmentMethod();
        QCOMPARE(status.shipmentMethod().id(), 3);
        status.setShipmentMethod(RkShipmentMethod());
        status.setReasonableStartingShipmentMethod();
        QCOMPARE(status.shipmentMethod().id(), 0);
    }

    void rememberedPayments_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("stored");
        // A credit card belongs to a meta class: its brand is kept.
        QTest::newRow("credit card") << 1 << QStringLiteral("MASTER") << QStringLiteral("1_MASTER");
        QTest::newRow("invoice") << 5 << QString() << QStringLiteral("5");
    }
    void rememberedPayments()
    {
        QFETCH(int, id);
        QFETCH(QString, brand);
        QFETCH(QString, stored);
        const RkPaymentMethod chosen = method(theMail, id, brand);
        QVERIFY(chosen.isValid());
        RkAPMSettings::setLastSelectedPayment(theMail, chosen);
        QCOMPARE(RkAPMSettings::lastSelectedPayment(theMail), chosen);
        RkAPMSettings* settings = RkSingleton<RkAPMSettings>::instance();
        settings->beginGroup(QStringLiteral("selectedPayments"));
        QCOMPARE(settings->value(QStringLiteral("0_1")), stored);
        settings->endGroup();
        // With that payment remembered, leaving the shop's cash chooses it.
        RkAPMStatus status;
        status.setOrderSource(theShop);
        status.setPaymentMethod(method(theShop, 0));
        status.setOrderSource(theMail);
        QCOMPARE(status.paymentMethod(), chosen);
    }

    void storedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("nothing remembered") << QStringLiteral("-1") << QString();
        QTest::newRow("id and empty brand: first card") << QStringLiteral("1_") << QStringLiteral("Visa");
        QTest::newRow("id and brand") << QStringLiteral("1_MASTER") << QStringLiteral("Master");
        QTest::newRow("further parts ignored") << QStringLiteral("1_MASTER_x") << QStringLiteral("Master");
        QTest::newRow("unknown brand") << QStringLiteral("1_AMEX") << QString();
        QTest::newRow("not a number") << QStringLiteral("x") << QString();
        QTest::newRow("beyond 32 bits") << QStringLiteral("4294967301") << QString();
    }
    void storedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        RkAPMSettings* settings = RkSingleton<RkAPMSettings>::instance();
        settings->beginGroup(QStringLiteral("selectedPayments"));
        settings->writeEntry(QStringLiteral("0_1"), text);
        settings->endGroup();
        settings->loadSettings();
        const RkPaymentMethod remembered = RkAPMSettings::lastSelectedPayment(theMail);
        QCOMPARE(remembered.isValid(), !name.isEmpty());
        if (!name.isEmpty())
            QCOMPARE(remembered.name(), name);
    }

    void unchangedChoiceIsNotWrittenAgain()
    {
        RkAPMSettings* settings = RkSingleton<RkAPMSettings>::instance();
        const RkPaymentMethod invoice = method(theMail, 5);
        RkAPMSettings::setLastSelectedPayment(theMail, invoice);
        // Something else changes the stored text behind the item's back; an
        // unchanged choice leaves it, a new one writes over it.
        settings->beginGroup(QStringLiteral("selectedPayments"));
        settings->writeEntry(QStringLiteral("0_1"), QStringLiteral("elsewhere"));
        settings->endGroup();
        RkAPMSettings::setLastSelectedPayment(theMail, invoice);
        settings->beginGroup(QStringLiteral("selectedPayments"));
        QCOMPARE(settings->value(QStringLiteral("0_1")), QStringLiteral("elsewhere"));
        settings->endGroup();
        RkAPMSettings::setLastSelectedPayment(theMail, method(theMail, 1, QStringLiteral("VISA")));
        settings->beginGroup(QStringLiteral("selectedPayments"));
        QCOMPARE(settings->value(QStringLiteral("0_1")), QStringLiteral("1_VISA"));
        settings->endGroup();
    }

    void orderSourceOfferedLaterGetsAnItem()
    {
        const RkPaymentMethod invoice = method(theMail, 5);
        RkAPMSettings::setLastSelectedPayment(theDisc, invoice);
        RkAPMSettings* settings = RkSingleton<RkAPMSettings>::instance();
        settings->beginGroup(QStringLiteral("selectedPayments"));
        QCOMPARE(settings->value(QStringLiteral("1_0")), QStringLiteral("5"));
        settings->endGroup();
    }

    void noOrderSourceKeepsTheCurrentOne()
    {
        RkAPMGlobalStatus* status = globalStatus();
        status->setOrderSource(theMail);
        details()->updateFromElement(QDomElement());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Wir haben keinen Bestellweg")));
        status->initOrderSource();
        QCOMPARE(status->orderSource(), theMail);
        QDomDocument document;
        QVERIFY(document.setContent(QByteArray(theDetails)));
        details()->updateFromElement(document.documentElement());
    }

    void configWithoutDeliveryType()
    {
        // Read again from a configuration that names only the input source.
        QVERIFY(myCatalogue->write(RkResourceFile(RESOURCE_FILE_APPEARANCE),
                                   "<appearance><defaultOrderSource inputSource='0'/></appearance>"));
        FreshConfig config;
        const RkOrderSource source = config.defaultOrderSource();
        QCOMPARE(int(source.inputSource().value()), 0);
        QCOMPARE(int(source.deliveryType().value()), -1);
        QVERIFY(!config.supportedDiscountTypes().isEmpty());
        QVERIFY(!config.supportedDiscountTypes().contains(QString()));
    }
};

RK_REGISTER_TEST(TestRkAPMOrderContext)
#include "TestRkAPMOrderContext.moc"
