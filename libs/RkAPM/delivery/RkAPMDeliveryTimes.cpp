#include "RkAPMDeliveryTimes.h"

#include <QDebug>

#include "RkExpressTypeList.h"

void RkAPMDeliveryTimes::update(const QDomElement& list)
{
    myEntries.clear();
    QString childName;
    if (list.nodeName() == QLatin1String("shipping_times"))
        childName = QStringLiteral("shipping_time");
    else if (list.nodeName() == QLatin1String("delivery_times"))
        childName = QStringLiteral("delivery_time");
    for (QDomElement child = list.firstChildElement(childName); !child.isNull();
         child = child.nextSiblingElement(childName)) {
        const RkAPMDeliveryTime time(child);
        if (time.isValid())
            myEntries.append(time);
        else
            qWarning() << "invalid" << child.nodeName();
    }
}

RkAPMDeliveryTime RkAPMDeliveryTimes::shippingTime(const RkDeliveryType& deliveryType,
                                                   const RkExpressType& expressType) const
{
    for (const RkAPMDeliveryTime& time : myEntries)
        if (time.hasKey(deliveryType, expressType))
            return time;
    return RkAPMDeliveryTime();
}

bool RkAPMDeliveryTimes::isExpressable(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const
{
    return shippingTime(deliveryType, expressType).isValid();
}

bool RkAPMDeliveryTimes::isExpressable() const
{
    for (const RkDeliveryType& delivery : RkDeliveryType::allDeliveryTypes())
        for (const RkExpressType& express : RkExpressTypeList::allExpressTypes())
            if (isExpressable(delivery, express))
                return true;
    return false;
}
