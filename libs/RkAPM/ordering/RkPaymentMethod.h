#pragma once

#include <QCoreApplication>
#include <QDebug>
#include <QDomElement>
#include <QRegularExpressionValidator>
#include <QSharedDataPointer>
#include <QString>

#include "RkAPMExport.h"
#include "RkPaymentId.h"
#include "RkPaymentMethodImpl.h"

class RkProductAbstract;

// A way of paying that the retail partner offers, with the XML it adds to an
// order.
class RKAPM_EXPORT RkPaymentMethod
{
    Q_DECLARE_TR_FUNCTIONS(RkPaymentMethod)

public:
    static constexpr int applePayId = 40;

    RkPaymentMethod();
    RkPaymentMethod(const RkPaymentClass& payClass, const QDomElement& element);
    RkPaymentMethod(const RkPaymentMethod&) = default;
    RkPaymentMethod(RkPaymentMethod&&) noexcept = default;
    RkPaymentMethod& operator=(const RkPaymentMethod&) = default;
    RkPaymentMethod& operator=(RkPaymentMethod&&) noexcept = default;
    ~RkPaymentMethod();

    bool operator==(const RkPaymentMethod& other) const;
    bool operator!=(const RkPaymentMethod& other) const { return !(*this == other); }

    // Credit cards stand behind 1, online transfers behind 9.
    RkPaymentId paymentId() const;
    bool isValid() const { return paymentId().isValid(); }
    int id() const { return d->myId; }
    QString name() const { return d->myName; }
    QString brand() const { return d->myBrand; }
    RkPaymentClass payClass() const { return d->myPayClass; }
    bool isBlockable() const { return d->myBlockable; }
    bool isFormBasedPayment() const { return d->myFormBasedPayment; }
    bool show2FactorHint() const { return d->myShow2FactorHint; }
    bool allowsFormBasedPaymentRetry() const { return d->myAllowsFormBasedPaymentRetry; }
    bool allowsDifferentShippingAddress() const { return d->myAllowsDifferentShippingAddress; }
    bool needsPassword() const { return d->myNeedsPassword; }
    bool isEWallet() const { return d->myEWallet; }
    bool showBillingAddressOnPaymentAndShippingScreen() const { return d->myShowBillingAddress; }
    bool isPOS() const { return paymentId().id() == RkPaymentId::pointOfSale; }
    bool isApplePay() const { return d->myId == applePayId; }

    bool needsAuthorization() const { return !d->myAuthorizations.isEmpty(); }
    QString authorization(const RkAddressLayoutType& type) const;
    QString authorizationText(const RkAddressLayoutType& type) const;
    // Owned by the caller; null where no identity number is asked.
    QRegularExpressionValidator* authorizationValidator(const RkAddressLayoutType& type) const;
    QString authorizationValueName() const;
    QString orderConfirmationHint() const;

    // "1_12" for a credit card, "9_3" for an online transfer, "7" otherwise.
    QString toString() const;
    QString logoFileName() const { return toString() + QStringLiteral(".svg"); }

    RkProductAbstract* paymentFeeProduct() const;
    // Takes the six behaviour flags of the generic entry of a meta class.
    void setPaymentProperties(const RkPaymentMethod& other);

    QDomElement buildOrderHeaderPayment(QDomElement& parent) const;
    void buildExtendedPaymentInfo(QDomElement& parent) const;
    void buildAppplePaymentInfo(QDomElement& parent, const QString& token) const;

    // The password the order server expects with payments that need one. It is
    // kept enciphered in the program's settings, never in clear.
    static QString paymentPassword();
    static void storePaymentPassword(const QString& password);

private:
    QSharedDataPointer<RkPaymentMethodImpl> d;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkPaymentMethod& method);
