#pragma once

#include <QRegularExpression>
#include <QSharedData>
#include <QString>
#include <QUrl>

#include "RkAPMExport.h"

// The data of one shipment method as the ordering details describe it.
class RKAPM_EXPORT RkShipmentMethodImpl : public QSharedData
{
public:
    bool operator==(const RkShipmentMethodImpl& other) const;

    int myId = -1;
    QString myName;
    bool myPickupPointsAvailable = false;
    bool myAdditionalFieldIsRequired = false;
    QRegularExpression myAdditionalFieldPattern;
    QString myAdditionalFieldKey;
    QString myAdditionalFieldName;
    QUrl myRegistrationUrl;
};
