#pragma once

#include <QCoreApplication>
#include <QDebug>
#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QRegularExpressionValidator>
#include <QString>
#include <QUrl>

#include "RkAPMExport.h"
#include "RkShipmentMethodImpl.h"

// A way of shipping that the retail partner offers, with the extra value some
// carriers need from the customer and an optional registration link.
class RKAPM_EXPORT RkShipmentMethod
{
    Q_DECLARE_TR_FUNCTIONS(RkShipmentMethod)

public:
    static constexpr int packstationId = 96;

    RkShipmentMethod();
    explicit RkShipmentMethod(const QDomElement& element);
    RkShipmentMethod(const RkShipmentMethod&) = default;
    RkShipmentMethod(RkShipmentMethod&&) noexcept = default;
    RkShipmentMethod& operator=(const RkShipmentMethod&) = default;
    RkShipmentMethod& operator=(RkShipmentMethod&&) noexcept = default;
    virtual ~RkShipmentMethod();

    bool operator==(const RkShipmentMethod& other) const;
    bool operator!=(const RkShipmentMethod& other) const { return !(*this == other); }

    int id() const { return d->myId; }
    QString name() const { return d->myName; }
    bool isValid() const { return d->myId != -1; }
    bool isDefault() const { return d->myId == 0; }
    bool pickupPointsAvailable() const { return d->myPickupPointsAvailable; }
    bool additionalFieldIsRequired() const { return d->myAdditionalFieldIsRequired; }
    QString additionalFieldKey() const { return d->myAdditionalFieldKey; }
    QString additionalFieldName() const { return d->myAdditionalFieldName; }
    // Owned by the caller; null when the pattern does not compile.
    QRegularExpressionValidator* additionalFieldValidator() const;
    bool registrationIsPossible() const { return d->myRegistrationUrl.isValid(); }
    QUrl registrationUrl() const { return d->myRegistrationUrl; }
    QString registrationText() const;
    QString registrationLinkText() const;
    QString intro() const;
    QString valueIntro() const;
    // The article id of the product carrying this method's fee, 0 when none.
    int articleId() const;

private:
    QExplicitlySharedDataPointer<RkShipmentMethodImpl> d;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkShipmentMethod& method);
