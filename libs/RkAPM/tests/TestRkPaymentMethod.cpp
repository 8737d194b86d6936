#include <QDomDocument>
#include <QRegularExpression>
#include <QTest>

#include "RkPaymentMethod.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

namespace {
RkPaymentMethod method(RkPaymentClassEnum payClass, const QString& attributes)
{
    QDomDocument document;
    document.setContent(QStringLiteral("<m %1/>").arg(attributes));
    return RkPaymentMethod(RkPaymentClass(payClass), document.documentElement());
}

// The element a method writes under a fresh order header: its tag name and
// its attributes in name order, or an empty text when it writes none.
QString written(const RkPaymentMethod& payment, bool extended)
{
    QDomDocument document;
    QDomElement header = document.createElement(QStringLiteral("header"));
    document.appendChild(header);
    if (extended)
        payment.buildExtendedPaymentInfo(header);
    else
        payment.buildOrderHeaderPayment(header);
    const QDomElement element = header.firstChildElement();
    if (element.isNull())
        return QString();
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    attributes.sort();
    return (QStringList{element.tagName()} + attributes).join(QLatin1Char(' '));
}
} // namespace

// What a payment method writes into an order, and where its payment password
// is kept.
class TestRkPaymentMethod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { RkPaymentMethod::storePaymentPassword(QString()); }

    void identities_data()
    {
        QTest::addColumn<int>("payClass");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("paymentId");
        QTest::addColumn<QString>("text");
        QTest::newRow("credit card") << int(PaymentClass_CREDIT_CARD) << "id='12' brand='VISA'" << 1 << "1_12";
        QTest::newRow("online transfer") << int(PaymentClass_ONLINE_TRANSFER) << "id='3' brand='GIROPAY'" << 9
                                         << "9_3";
        QTest::newRow("ordinary method") << int(PaymentClass_PAY_METHOD) << "id='7'" << 7 << "7";
        QTest::newRow("without id: point of sale") << int(PaymentClass_PAY_METHOD) << "name='Bar'" << 0 << "0";
    }
    void identities()
    {
        QFETCH(int, payClass);
        QFETCH(QString, attributes);
        QFETCH(int, paymentId);
        QFETCH(QString, text);
        const RkPaymentMethod payment = method(RkPaymentClassEnum(payClass), attributes);
        QCOMPARE(payment.paymentId().id(), paymentId);
        QCOMPARE(payment.toString(), text);
        QCOMPARE(payment.logoFileName(), text + QStringLiteral(".svg"));
        QCOMPARE(payment.isPOS(), paymentId == 0);
    }

    void billingAddressFields_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<bool>("authorization");
        QTest::newRow("two fields") << "a,b" << true;
        QTest::newRow("two fields, empty part between") << "a,,b" << true;
        QTest::newRow("three fields") << "a,b,c" << false;
        QTest::newRow("one field") << "a" << false;
    }
    void billingAddressFields()
    {
        QFETCH(QString, fields);
        QFETCH(bool, authorization);
        const RkPaymentMethod payment =
            method(PaymentClass_PAY_METHOD, QStringLiteral("id='5' billing_address_fields='%1'").arg(fields));
        QCOMPARE(payment.needsAuthorization(), authorization);
    }

    void extendedInfo_data()
    {
        QTest::addColumn<int>("payClass");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("element");
        QTest::newRow("credit card")
            << int(PaymentClass_CREDIT_CARD) << "id='12' brand='VISA' form_based='yes'"
            << "form_based_payment_info cc_brand=VISA force_server_side_url_calculation=yes paymethod_id=1 template=no";
        QTest::newRow("online transfer")
            << int(PaymentClass_ONLINE_TRANSFER) << "id='3' brand='GIROPAY' form_based='yes'"
            << "form_based_payment_info force_server_side_url_calculation=yes otf_brand=GIROPAY paymethod_id=9 template=no";
        QTest::newRow("ordinary form-based method")
            << int(PaymentClass_PAY_METHOD) << "id='8' brand='X' form_based='yes'"
            << "form_based_payment_info force_server_side_url_calculation=yes paymethod_id=8 template=no";
        QTest::newRow("not form-based") << int(PaymentClass_CREDIT_CARD) << "id='12' brand='VISA'"
                                        << "";
    }
    void extendedInfo()
    {
        QFETCH(int, payClass);
        QFETCH(QString, attributes);
        QFETCH(QString, element);
        QCOMPARE(written(method(RkPaymentClassEnum(payClass), attributes), true), element);
    }

    void passwordOnlyWhenNeededAndKeptEncrypted()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No payment password is configured")));
        QCOMPARE(written(method(PaymentClass_PAY_METHOD, QStringLiteral("id='5' needs_password='1'")), false),
                 QStringLiteral("pay_method id=5"));
        RkPaymentMethod::storePaymentPassword(QStringLiteral("abcdefg"));
        QCOMPARE(RkPaymentMethod::paymentPassword(), QStringLiteral("abcdefg"));
        QCOMPARE(written(method(PaymentClass_PAY_METHOD, QStringLiteral("id='5' needs_password='1'")), false),
                 QStringLiteral("pay_method id=5 password=abcdefg"));
        QCOMPARE(written(method(PaymentClass_PAY_METHOD, QStringLiteral("id='6'")), false),
                 QStringLiteral("pay_method id=6"));
        // The settings never hold the password in clear.
        RkSystemSettings* store = RkSingleton<RkSystemSettings>::instance();
        store->startSettings();
        const QStringList keys = store->settings()->allKeys();
        QStringList values;
        for (const QString& key : keys)
            values << store->settings()->value(key).toString();
        store->endSettings();
        QVERIFY(!values.isEmpty());
        for (const QString& value : std::as_const(values))
            QVERIFY(!value.contains(QStringLiteral("abcdefg")));
    }
};

RK_REGISTER_TEST(TestRkPaymentMethod)
#include "TestRkPaymentMethod.moc"
