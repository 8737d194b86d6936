#include "RkPaymentMethod.h"

#include <QRegularExpression>

#include "RkAPMDataBase.h"
#include "RkCrypto.h"
#include "RkSingleton.h"
#include "RkSystemSettings.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const QString thePasswordKey = QStringLiteral("APM/paymentPassword");
}

RkPaymentMethod::RkPaymentMethod() : d(new RkPaymentMethodImpl) {}

RkPaymentMethod::RkPaymentMethod(const RkPaymentClass& payClass, const QDomElement& element)
    : d(new RkPaymentMethodImpl)
{
    d->myName = element.attribute(QStringLiteral("name"));
    d->myBrand = element.attribute(QStringLiteral("brand"));
    d->myBlockable = RkXMLParser::boolAttribute(element, QStringLiteral("blockable"), false);
    d->myFormBasedPayment = RkXMLParser::boolAttribute(element, QStringLiteral("form_based"), false);
    d->myShow2FactorHint = RkXMLParser::boolAttribute(element, QStringLiteral("two_factor_hint"), false);
    d->myAllowsFormBasedPaymentRetry = RkXMLParser::boolAttribute(element, QStringLiteral("repeatable"), true);
    d->myAllowsDifferentShippingAddress =
        RkXMLParser::boolAttribute(element, QStringLiteral("allows_shipping_address"), false);
    d->myNeedsPassword = RkXMLParser::boolAttribute(element, QStringLiteral("needs_password"), false);
    d->myEWallet = RkXMLParser::boolAttribute(element, QStringLiteral("e_wallet"), false);
    d->myId = RkXMLParser::intAttribute(element, QStringLiteral("id"), 0);
    const QStringList fields =
        element.attribute(QStringLiteral("billing_address_fields")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    d->myShowBillingAddress = RkXMLParser::boolAttribute(element, QStringLiteral("show_billing_address"), false);
    d->myPayClass = payClass;
    if (fields.size() == 2) {
        d->myAuthorizations.insert(RkAddressLayoutType(AddressLayoutType_billingPrivate), fields.at(0));
        d->myAuthorizations.insert(RkAddressLayoutType(AddressLayoutType_billingCompany), fields.at(1));
    }
}

RkPaymentMethod::~RkPaymentMethod() = default;

bool RkPaymentMethod::operator==(const RkPaymentMethod& other) const
{
    return d == other.d || *d == *other.d;
}

RkPaymentId RkPaymentMethod::paymentId() const
{
    switch (d->myPayClass.value()) {
    case PaymentClass_NONE:
        return RkPaymentId(-1);
    case PaymentClass_CREDIT_CARD:
        return RkPaymentId(RkPaymentId::creditCards);
    case PaymentClass_ONLINE_TRANSFER:
        return RkPaymentId(RkPaymentId::onlineTransfers);
    default:
        return RkPaymentId(d->myId);
    }
}

QString RkPaymentMethod::authorization(const RkAddressLayoutType& type) const
{
    return d->myAuthorizations.value(type);
}

QString RkPaymentMethod::authorizationText(const RkAddressLayoutType& type) const
{
    if (!paymentId().isKlarna())
        return QString();
    if (type == AddressLayoutType_billingPrivate)
        return tr("Bitte geben Sie bei der Bezahlung mit Klarna die Personennummer an:");
    if (type == AddressLayoutType_billingCompany)
        return tr("Bitte geben Sie bei der Bezahlung mit Klarna die Handelsregisternummer an:");
    return QString();
}

QRegularExpressionValidator* RkPaymentMethod::authorizationValidator(const RkAddressLayoutType& type) const
{
    if (!paymentId().isKlarna())
        return nullptr;
    if (type != AddressLayoutType_billingPrivate && type != AddressLayoutType_billingCompany)
        return nullptr;
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\s]+")));
}

QString RkPaymentMethod::authorizationValueName() const
{
    return paymentId().isKlarna() ? QStringLiteral("additional_authorization_id") : QString();
}

QString RkPaymentMethod::orderConfirmationHint() const
{
    const int id = paymentId().id();
    if (id == RkPaymentId::klarna)
        return tr("Die Klarna-Rechnung wird im Rahmen der Auftragsbearbeitung erstellt und Ihnen per E-Mail "
                  "zugesandt.");
    if (id == 0 || id == 3 || id == 8)
        return QString();
    return tr("Die Belastung Ihres Kontos erfolgt mit Versand der Ware.");
}

QString RkPaymentMethod::toString() const
{
    if (d->myPayClass.isMetaClass())
        return QStringLiteral("%1_%2").arg(d->myPayClass.encode()).arg(d->myId);
    if (d->myPayClass == PaymentClass_PAY_METHOD)
        return QString::number(d->myId);
    return QString();
}

RkProductAbstract* RkPaymentMethod::paymentFeeProduct() const
{
    return RkSingleton<RkAPMDataBase>::instance()->paymentFeeProduct(*this);
}

void RkPaymentMethod::setPaymentProperties(const RkPaymentMethod& other)
{
    d->myFormBasedPayment = other.d->myFormBasedPayment;
    d->myShow2FactorHint = other.d->myShow2FactorHint;
    d->myAllowsFormBasedPaymentRetry = other.d->myAllowsFormBasedPaymentRetry;
    d->myAllowsDifferentShippingAddress = other.d->myAllowsDifferentShippingAddress;
    d->myNeedsPassword = other.d->myNeedsPassword;
    d->myEWallet = other.d->myEWallet;
}

QDomElement RkPaymentMethod::buildOrderHeaderPayment(QDomElement& parent) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("pay_method"));
    element.setAttribute(QStringLiteral("id"), paymentId().toString());
    if (d->myNeedsPassword) {
        const QString password = paymentPassword();
        if (password.isEmpty())
            qWarning() << "No payment password is configured for payment" << paymentId();
        else
            element.setAttribute(QStringLiteral("password"), password);
    }
    return element;
}

void RkPaymentMethod::buildExtendedPaymentInfo(QDomElement& parent) const
{
    if (!d->myFormBasedPayment)
        return;
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("form_based_payment_info"));
    element.setAttribute(QStringLiteral("paymethod_id"), paymentId().toString());
    element.setAttribute(QStringLiteral("template"), QStringLiteral("no"));
    element.setAttribute(QStringLiteral("force_server_side_url_calculation"), QStringLiteral("yes"));
    if (d->myPayClass == PaymentClass_CREDIT_CARD)
        element.setAttribute(QStringLiteral("cc_brand"), d->myBrand);
    else if (d->myPayClass == PaymentClass_ONLINE_TRANSFER)
        element.setAttribute(QStringLiteral("otf_brand"), d->myBrand);
}

void RkPaymentMethod::buildAppplePaymentInfo(QDomElement& parent, const QString& token) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("e_wallet_payment_info"));
    element.setAttribute(QStringLiteral("paymethod_id"), paymentId().toString());
    element.setAttribute(QStringLiteral("force_server_side_url_calculation"), QStringLiteral("yes"));
    element.setAttribute(QStringLiteral("e_wallet_payment_token"), token);
}

QString RkPaymentMethod::paymentPassword()
{
    RkSystemSettings* store = RkSingleton<RkSystemSettings>::instance();
    store->startSettings();
    const QString cipher = store->settings()->value(thePasswordKey).toString();
    store->endSettings();
    return cipher.isEmpty() ? QString() : RkCrypto().decryptDES(cipher);
}

void RkPaymentMethod::storePaymentPassword(const QString& password)
{
    RkSystemSettings* store = RkSingleton<RkSystemSettings>::instance();
    store->startSettings();
    if (password.isEmpty())
        store->settings()->remove(thePasswordKey);
    else
        store->settings()->setValue(thePasswordKey, RkCrypto().encryptDES(password));
    store->endSettings();
}

QDebug operator<<(QDebug debug, const RkPaymentMethod& method)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << method.paymentId().id() << ' ' << method.id() << ' ' << method.name() << ' '
                    << method.brand();
    return debug;
}
