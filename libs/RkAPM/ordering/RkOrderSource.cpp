#include "RkOrderSource.h"

RkOrderSource::RkOrderSource(const RkInputSource& inputSource, const RkDeliveryType& deliveryType)
    : myInputSource(inputSource), myDeliveryType(deliveryType)
{
}

RkOrderSource::RkOrderSource(const QDomElement& element)
    : myInputSource(element.attribute(QStringLiteral("input_source"))),
      myDeliveryType(element.attribute(QStringLiteral("delivery_type")))
{
}

RkOrderSource RkOrderSource::onlinePointOfSale()
{
    return RkOrderSource(RkInputSource(QStringLiteral("0")), RkDeliveryType(QStringLiteral("0")));
}

RkOrderSource RkOrderSource::onlineMailOrder()
{
    return RkOrderSource(RkInputSource(QStringLiteral("0")), RkDeliveryType(QStringLiteral("1")));
}

RkOrderSource RkOrderSource::cdPointOfSale()
{
    return RkOrderSource(RkInputSource(QStringLiteral("1")), RkDeliveryType(QStringLiteral("0")));
}

QList<RkOrderSource> RkOrderSource::orderSources(const RkInputSource& inputSource)
{
    switch (int(inputSource.value())) {
    case 0:
        return {onlinePointOfSale(), onlineMailOrder()};
    case 1:
        return {cdPointOfSale()};
    default:
        return {};
    }
}

int RkOrderSource::input() const
{
    return int(myInputSource.value());
}

int RkOrderSource::delivery() const
{
    return int(myDeliveryType.value());
}

bool RkOrderSource::isOnlinePointOfSale() const
{
    return input() == 0 && delivery() == 0;
}

bool RkOrderSource::isOnlineMailOrder() const
{
    return input() == 0 && delivery() == 1;
}

bool RkOrderSource::isCDPointOfSale() const
{
    return input() == 1 && delivery() == 0;
}

bool RkOrderSource::isPointOfSale() const
{
    return delivery() == 0;
}

bool RkOrderSource::isMailOrder() const
{
    return delivery() == 1;
}

bool RkOrderSource::isValid() const
{
    return isOnlinePointOfSale() || isOnlineMailOrder() || isCDPointOfSale();
}

bool RkOrderSource::operator==(const RkOrderSource& other) const
{
    return input() == other.input() && delivery() == other.delivery();
}

bool RkOrderSource::operator<(const RkOrderSource& other) const
{
    if (input() != other.input())
        return input() < other.input();
    return delivery() < other.delivery();
}

QString RkOrderSource::toString() const
{
    return myInputSource.encode() + QLatin1Char('_') + myDeliveryType.encode();
}

QString RkOrderSource::toLogString() const
{
    if (isCDPointOfSale())
        return QStringLiteral("CC");
    if (isOnlineMailOrder())
        return QStringLiteral("FM");
    if (isOnlinePointOfSale())
        return QStringLiteral("FC");
    return QStringLiteral("UNKNOWN");
}

QDebug operator<<(QDebug debug, const RkOrderSource& source)
{
    debug << source.inputSource().encode() << source.deliveryType().encode();
    return debug;
}
