#include "RkAPMDeliveryTime.h"

#include <QRegularExpression>

RkAPMDeliveryTime::RkAPMDeliveryTime(const RkIntRange& days, const RkDeliveryType& deliveryType,
                                     const RkExpressType& expressType)
    : myDeliveryType(deliveryType), myExpressType(expressType), myDays(days)
{
}

RkAPMDeliveryTime::RkAPMDeliveryTime(const QDomElement& element)
    : myDeliveryType(element.attribute(QStringLiteral("delivery_type"))),
      myExpressType(element.attribute(QStringLiteral("express")))
{
    myDays = decodeLatency(element.attribute(QStringLiteral("days")));
}

bool RkAPMDeliveryTime::isValid() const
{
    return myDeliveryType.isValid() && myExpressType.value() != ExpressableType_UNKNOWN;
}

bool RkAPMDeliveryTime::hasKey(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const
{
    return myDeliveryType.value() == deliveryType.value() && myExpressType.value() == expressType.value();
}

RkIntRange RkAPMDeliveryTime::decodeLatency(const QString& text) const
{
    static const QRegularExpression theDays(QStringLiteral("([0-9]+)(-([0-9]+))*"));
    const QRegularExpressionMatch match = theDays.match(text);
    if (!match.hasMatch())
        return RkIntRange(-1, -1);
    bool ok = false;
    int minimum = match.captured(1).toInt(&ok, 10);
    if (!ok)
        minimum = 0;
    int maximum = minimum;
    if (match.capturedLength(3) > 0) {
        const int last = match.captured(3).toInt(&ok, 10);
        if (ok)
            maximum = last;
    }
    return RkIntRange(minimum, maximum);
}

bool RkAPMDeliveryTime::operator==(const RkAPMDeliveryTime& other) const
{
    return myDeliveryType.value() == other.myDeliveryType.value()
        && myExpressType.value() == other.myExpressType.value() && minDays() == other.minDays()
        && maxDays() == other.maxDays();
}

QDebug operator<<(QDebug debug, const RkAPMDeliveryTime& time)
{
    debug << QStringLiteral("RkAPMDeliveryTime -- min: %1; max %2; deliveryType %3; expressType: %4")
                 .arg(time.minDays())
                 .arg(time.maxDays())
                 .arg(time.deliveryType().encode(), time.expressType().encode());
    return debug;
}
