#include "RkAPMArticleDeliveryTimes.h"

QStringList RkAPMArticleDeliveryTimes::articleNodes() const
{
    return {QStringLiteral("article"), QStringLiteral("add_on")};
}

RkKeyAccountDataType RkAPMArticleDeliveryTimes::dataType() const
{
    return RkKeyAccountDataType(KEYACCOUNT_DATA_DELIVERY_TIMES);
}

bool RkAPMArticleDeliveryTimes::parseElement(const QDomElement& element) const
{
    const RkArticleId id = RkArticleId::fromIdAttribute(element);
    const RkAPMDeliveryTimes times(element.firstChildElement(QStringLiteral("delivery_times")));
    if (times.isEmpty())
        return false;
    return insert(id, times);
}
