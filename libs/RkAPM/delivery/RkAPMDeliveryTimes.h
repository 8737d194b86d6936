#pragma once

#include <QDomElement>
#include <QList>

#include "RkAPMDeliveryTime.h"
#include "RkAPMExport.h"

// The valid delivery times of one article, in document order.
class RKAPM_EXPORT RkAPMDeliveryTimes
{
public:
    RkAPMDeliveryTimes() = default;
    explicit RkAPMDeliveryTimes(const QDomElement& list) { update(list); }

    void update(const QDomElement& list);
    RkAPMDeliveryTime shippingTime(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const;
    bool isExpressable(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const;
    bool isExpressable() const;

    const QList<RkAPMDeliveryTime>& entries() const { return myEntries; }
    qsizetype size() const { return myEntries.size(); }
    bool isEmpty() const { return myEntries.isEmpty(); }

    bool operator==(const RkAPMDeliveryTimes& other) const { return myEntries == other.myEntries; }
    bool operator!=(const RkAPMDeliveryTimes& other) const { return !(*this == other); }

private:
    QList<RkAPMDeliveryTime> myEntries;
};
