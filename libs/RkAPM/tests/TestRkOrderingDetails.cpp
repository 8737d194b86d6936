#include <QDomDocument>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

#include "RkOrderingDetails.h"
#include "RkTestRegistry.h"

namespace {
const char* const theDetails = R"(<ordering_details>
  <doi>YES</doi>
  <address_check>maybe</address_check>
  <sales_tax>1</sales_tax>
  <default_selling_pages>26</default_selling_pages>
  <groups transfer_calculation='0' combination='1'/>
  <pay_methods>
    <pay_method id='5' name='Rechnung' blockable='true'/>
    <pay_method id='1' name='Kreditkarte' form_based='yes' needs_password='1'/>
    <pay_method id='9' name='Sofort' e_wallet='on' repeatable='no'/>
    <pay_method name='Barzahlung'/>
  </pay_methods>
  <credit_cards>
    <card id='12' name='A' brand='VISA' billing_address_fields='x,,y'/>
    <card id='13' name='B' brand='MASTER'/>
  </credit_cards>
  <online_transfer_methods>
    <method id='3' name='C' brand='GIROPAY'/>
  </online_transfer_methods>
  <order_sources>
    <order_source input_source='0' delivery_type='1'>
      <permitted_pay_method id='1'/>
      <permitted_pay_method id='x'/>
    </order_source>
    <order_source input_source='1' delivery_type='1'><permitted_pay_method id='5'/></order_source>
    <order_source input_source='0' delivery_type='0'><permitted_pay_method id='5'/></order_source>
    <order_source input_source='0' delivery_type='0'><permitted_pay_method id='0'/></order_source>
  </order_sources>
  <discount_types>
    <discount id='U'/>
    <discount id='b' single_description='%1 Abzüge' group_description='Satz zu %1'/>
  </discount_types>
  <currencies>@CURRENCIES@</currencies>
  <shipment_methods>
    <shipment_method id='3' name='DHL'/>
    <shipment_method id='0' name='Standard'/>
  </shipment_methods>
  <allowed_coupon_entries total='@TOTAL@' discount='2'/>
  <password_policy min_characters='10' green_word='12'/>
</ordering_details>)";

QStringList names(const RkPaymentMethodList& methods)
{
    QStringList result;
    for (const RkPaymentMethod& method : methods)
        result << method.name();
    return result;
}
} // namespace

class TestRkOrderingDetails : public QObject
{
    Q_OBJECT

    RkOrderingDetails* details() { return RkSingleton<RkOrderingDetails>::instance(); }

    void apply(const QString& currencies = QString(), const QString& coupons = QStringLiteral("n"),
               const QString& groups = QString())
    {
        QString text = QString::fromUtf8(theDetails);
        text.replace(QStringLiteral("@CURRENCIES@"), currencies).replace(QStringLiteral("@TOTAL@"), coupons);
        if (!groups.isNull())
            text.replace(QStringLiteral("<groups transfer_calculation='0' combination='1'/>"), groups);
        QDomDocument document;
        QVERIFY(document.setContent(text));
        details()->updateFromElement(document.documentElement());
    }

private Q_SLOTS:
    void init() { details()->updateFromElement(QDomElement()); }

    void emptyResourceGivesDefaults()
    {
        RkOrderingDetails* d = details();
        QVERIFY(!d->requiresDOI());
        QVERIFY(!d->requiresAddressCheck());
        QCOMPARE(d->defaultSellingPages(), 0);
        QCOMPARE(d->currency(), QStringLiteral("EUR"));
        QVERIFY(!d->hasSecondaryCurrency());
        QCOMPARE(d->secondaryCurrencyFactor(), 1.0);
        QCOMPARE(d->numberOfOrderWays(), 0);
        QVERIFY(!d->canPointOfSale());
        QVERIFY(!d->canAnyOnlineOrder());
        QVERIFY(d->paymentMethods().isEmpty());
        QVERIFY(d->shipmentMethods().isEmpty());
        QCOMPARE(d->maxNumberOfCoupons(), 0);
        QCOMPARE(d->passwordPolicy().minPasswordLength(), 8);
        QCOMPARE(d->passwordPolicy().pointsForYellow(), 4);
        QCOMPARE(d->passwordPolicy().pointsForGreen(), 8);
        QCOMPARE(d->payClasses().size(), 3);
        QVERIFY(d->paymentMethods(RkPaymentClass(PaymentClass_CREDIT_CARD)));
    }

    void flagsAndLimits()
    {
        QSignalSpy changed(details(), &RkOrderingDetails::changed);
        apply();
        QCOMPARE(changed.count(), 1);
        RkOrderingDetails* d = details();
        QVERIFY(d->requiresDOI());
        QVERIFY(!d->requiresAddressCheck());
        QVERIFY(d->requiresSalesTaxCheck());
        QCOMPARE(d->defaultSellingPages(), 26);
        QVERIFY(d->summarizedTransfers());
        QVERIFY(!d->maxTransferOnly());
        QCOMPARE(d->maxNumberOfCoupons(), 2147483647);
        QCOMPARE(d->maxNumberOfDiscountCoupons(), 2);
        QCOMPARE(d->passwordPolicy().minPasswordLength(), 10);
        QCOMPARE(d->passwordPolicy().pointsForYellow(), 4);
        QCOMPARE(d->passwordPolicy().pointsForGreen(), 12);
        QCOMPARE(d->shipmentMethods().size(), 2);
    }

    void couponTotals_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("coupons");
        QTest::newRow("unlimited") << "n" << 2147483647;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("two") << "2" << 0;
        QTest::newRow("blank before n") << " n" << 0;
    }
    void couponTotals()
    {
        QFETCH(QString, total);
        QFETCH(int, coupons);
        apply(QString(), total);
        QCOMPARE(details()->maxNumberOfCoupons(), coupons);
    }

    void currencies_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<double>("factor");
        QTest::newRow("secondary cleared") << "<c id='CHF' factor='0.5'/><c id='EUR'/>" << "EUR" << QString() << 1.0;
        QTest::newRow("secondary kept") << "<c id='EUR'/><c id='CHF' factor='0.5'/>" << "EUR" << "CHF" << 2.0;
        QTest::newRow("zero factor refused") << "<c id='EUR'/><c id='CHF' factor='0'/>" << "EUR" << QString() << 1.0;
        QTest::newRow("text factor refused") << "<c id='EUR'/><c id='CHF' factor='abc'/>" << "EUR" << QString()
                                             << 1.0;
        QTest::newRow("none") << "" << "EUR" << QString() << 1.0;
    }
    void currencies()
    {
        QFETCH(QString, elements);
        QFETCH(QString, currency);
        QFETCH(QString, secondary);
        QFETCH(double, factor);
        if (elements.contains(QStringLiteral("factor='0'")) || elements.contains(QStringLiteral("abc")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Fehlerhafter Umrechnungsfaktor")));
        apply(elements);
        QCOMPARE(details()->currency(), currency);
        QCOMPARE(details()->secondaryCurrency(), secondary);
        QCOMPARE(details()->hasSecondaryCurrency(), !secondary.isNull());
        QCOMPARE(details()->secondaryCurrencyFactor(), factor);
    }

    void paymentMethodsExpand()
    {
        apply();
        RkOrderingDetails* d = details();
        QCOMPARE(names(d->paymentMethods()),
                 (QStringList{QStringLiteral("Rechnung"), QStringLiteral("A"), QStringLiteral("B"),
                              QStringLiteral("C"), QStringLiteral("Barzahlung")}));
        const RkPaymentMethodList cards = d->paymentMethods(RkOrderSource::onlineMailOrder());
        QCOMPARE(names(cards), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // Credit cards take the flags of their generic entry.
        QVERIFY(cards.at(0).isFormBasedPayment());
        QVERIFY(cards.at(0).needsPassword());
        QCOMPARE(cards.at(0).toString(), QStringLiteral("1_12"));
        QCOMPARE(cards.at(0).logoFileName(), QStringLiteral("1_12.svg"));
        QVERIFY(cards.at(0).needsAuthorization());
        QVERIFY(!cards.at(1).needsAuthorization());
        const RkPaymentMethodList transfers = *d->paymentMethods(RkPaymentClass(PaymentClass_ONLINE_TRANSFER));
        QVERIFY(transfers.at(0).isEWallet());
        QVERIFY(!transfers.at(0).allowsFormBasedPaymentRetry());
        QCOMPARE(transfers.at(0).toString(), QStringLiteral("9_3"));
        const RkPaymentMethod cash = d->paymentMethods().last();
        QCOMPARE(cash.id(), 0);
        QVERIFY(cash.isPOS());
        QCOMPARE(d->paymentMethod(RkOrderSource::onlineMailOrder(), RkPaymentId(1), QStringLiteral("MASTER")).name(),
                 QStringLiteral("B"));
        QVERIFY(!d->paymentMethod(RkOrderSource::onlineMailOrder(), RkPaymentId(5), QString()).isValid());
    }

    void orderWays()
    {
        apply();
        RkOrderingDetails* d = details();
        // The disc-by-mail way is no valid order source; the later shop entry wins.
        QCOMPARE(d->availableOrderSources(),
                 (QList<RkOrderSource>{RkOrderSource::onlinePointOfSale(), RkOrderSource::onlineMailOrder()}));
        QCOMPARE(d->permittedPayments(RkOrderSource::onlinePointOfSale()), QList<RkPaymentId>{RkPaymentId(0)});
        QCOMPARE(d->permittedPayments(RkOrderSource::onlineMailOrder()),
                 (QList<RkPaymentId>{RkPaymentId(1), RkPaymentId(-1)}));
        QVERIFY(d->canAnyOnlineOrder());
        QVERIFY(d->canPointOfSale());
        QVERIFY(!d->canCDPointOfSale());
        QVERIFY(!d->canOnlyCdPointOfSale());
        QVERIFY(d->keyAccountPermitsPOS());
        QCOMPARE(d->availablePriceKeys().size(), 2);
        const RkOrderSource bothOnline{RkInputSource(InputSource_ONLINE), RkDeliveryType(DeliveryType_UNKNOWN)};
        QVERIFY(d->orderSourceEnabled(bothOnline));
        const RkOrderSource bothDisc{RkInputSource(InputSource_CD), RkDeliveryType(DeliveryType_UNKNOWN)};
        QVERIFY(!d->orderSourceEnabled(bothDisc));
    }

    void discountTexts()
    {
        apply();
        RkOrderingDetails* d = details();
        QCOMPARE(d->billPositionDescriptionPackage(RkDiscountModel(QStringLiteral("U"))), QStringLiteral("%1 Fotopack"));
        QCOMPARE(d->billPositionDescriptionEach(RkDiscountModel(QStringLiteral("b"))), QString::fromUtf8("%1 Abzüge"));
        QCOMPARE(d->billPositionDescriptionPackage(RkDiscountModel(QStringLiteral("b"))), QStringLiteral("Satz zu %1"));
        QCOMPARE(d->billPositionDescriptionPackage(RkDiscountModel(QStringLiteral("w"))),
                 QString::fromUtf8("%1-Stück-Paket %2"));
        QCOMPARE(d->billPositionDescriptionEach(RkDiscountModel(QStringLiteral("w"))), QString());
        QVERIFY(d->supportedDiscountModels().contains(RkDiscountModel(QStringLiteral("U"))));
    }

    void startingChoices()
    {
        apply();
        RkOrderingDetails* d = details();
        const RkShipmentMethodList methods = d->shipmentMethods();
        QCOMPARE(d->reasonableStartingShipmentMethod(RkOrderSource::onlineMailOrder(), methods.value(3)).id(), 3);
        QCOMPARE(d->reasonableStartingShipmentMethod(RkOrderSource::onlineMailOrder(), RkShipmentMethod()).id(), 0);
        const RkPaymentMethod card = d->paymentMethods(RkOrderSource::onlineMailOrder()).first();
        QCOMPARE(d->reasonableStartingPayment(RkOrderSource::onlineMailOrder(), card), card);
    }

    // A contradictory reading keeps the program running but offers no order way.
    void contradictionDisablesOrdering()
    {
        QSignalSpy refused(details(), &RkOrderingDetails::orderingDisabledChanged);
        QSignalSpy changed(details(), &RkOrderingDetails::changed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Misconfigured client")));
        apply(QString(), QStringLiteral("n"), QStringLiteral("<groups transfer_calculation='1' combination='0'/>"));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(details()->orderingDisabled());
        QCOMPARE(details()->numberOfOrderWays(), 0);
        QVERIFY(!details()->canAnyOnlineOrder());
        apply(QString(), QStringLiteral("n"), QStringLiteral("<groups transfer_calculation='1' combination='1'/>"));
        QVERIFY(!details()->orderingDisabled());
        QVERIFY(details()->maxTransferOnly());
        QVERIFY(!details()->summarizedTransfers());
        QVERIFY(details()->canAnyOnlineOrder());
    }

    // Readers in other threads see one reading or the other, never a mix.
    void readersDuringUpdates()
    {
        std::atomic<bool> stop{false};
        std::atomic<int> mixed{0};
        std::atomic<int> reads{0};
        QList<QThread*> readers;
        for (int i = 0; i < 4; ++i) {
            readers << QThread::create([&] {
                while (!stop.load()) {
                    const RkPaymentMethodList methods = details()->paymentMethods();
                    const qsizetype count = methods.size();
                    if (count != 0 && count != 5)
                        ++mixed;
                    const auto cards = details()->paymentMethods(RkPaymentClass(PaymentClass_CREDIT_CARD));
                    if (!cards || (cards->size() != 0 && cards->size() != 2))
                        ++mixed;
                    ++reads;
                }
            });
            readers.last()->start();
        }
        for (int round = 0; round < 40; ++round) {
            apply();
            details()->updateFromElement(QDomElement());
        }
        stop = true;
        for (QThread* reader : readers) {
            reader->wait();
            delete reader;
        }
        QCOMPARE(mixed.load(), 0);
        QVERIFY(reads.load() > 0);
    }
};

RK_REGISTER_TEST(TestRkOrderingDetails)
#include "TestRkOrderingDetails.moc"
