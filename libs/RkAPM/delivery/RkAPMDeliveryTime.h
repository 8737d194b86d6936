#pragma once

#include <QDebug>
#include <QDomElement>
#include <QString>

#include "RkAPMExport.h"
#include "RkDeliveryType.h"
#include "RkExpressType.h"
#include "RkIntRange.h"

// A range of days for one delivery type and one express type.
class RKAPM_EXPORT RkAPMDeliveryTime
{
public:
    RkAPMDeliveryTime() = default;
    RkAPMDeliveryTime(const RkIntRange& days, const RkDeliveryType& deliveryType, const RkExpressType& expressType);
    explicit RkAPMDeliveryTime(const QDomElement& element);
    virtual ~RkAPMDeliveryTime() = default;
    RkAPMDeliveryTime(const RkAPMDeliveryTime&) = default;
    RkAPMDeliveryTime& operator=(const RkAPMDeliveryTime&) = default;

    RkDeliveryType deliveryType() const { return myDeliveryType; }
    RkExpressType expressType() const { return myExpressType; }
    RkIntRange latencyInDays() const { return myDays; }
    int minDays() const { return myDays.minimum(); }
    int maxDays() const { return myDays.maximum(); }

    bool isValid() const;
    bool hasValidDayRange() const { return minDays() > 0 && maxDays() > 0; }
    bool varies() const { return minDays() != maxDays(); }
    bool hasKey(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const;
    RkIntRange decodeLatency(const QString& text) const;

    bool operator==(const RkAPMDeliveryTime& other) const;
    bool operator!=(const RkAPMDeliveryTime& other) const { return !(*this == other); }
    bool operator<(const RkAPMDeliveryTime& other) const { return myDays < other.myDays; }

private:
    RkDeliveryType myDeliveryType = RkDeliveryType(DeliveryType_UNKNOWN);
    RkExpressType myExpressType = RkExpressType(ExpressableType_UNKNOWN);
    RkIntRange myDays = RkIntRange(-1, -1);
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkAPMDeliveryTime& time);
