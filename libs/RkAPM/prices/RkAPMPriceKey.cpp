#include "RkAPMPriceKey.h"

#include <QStringList>
#include <atomic>

class RkAPMPriceKeyImpl : public QSharedData
{
public:
    RkAPMPriceKeyImpl() = default;
    RkAPMPriceKeyImpl(const RkAPMPriceKeyImpl& other)
        : QSharedData(), mySource(other.mySource), myLevel(other.myLevel), myModel(other.myModel),
          myHash(other.myHash.load(std::memory_order_relaxed))
    {
    }

    RkOrderSource mySource = RkOrderSource(RkInputSource(InputSource_NONE), RkDeliveryType(DeliveryType_UNKNOWN));
    int myLevel = -1;
    RkDiscountModel myModel;
    // Computed at most once per implementation; racing threads compute the same value.
    mutable std::atomic<uint> myHash{0};
};

RkAPMPriceKey::RkAPMPriceKey() : d(new RkAPMPriceKeyImpl) {}

RkAPMPriceKey::RkAPMPriceKey(const RkOrderSource& source, int discountLevel, const RkDiscountModel& model)
    : d(new RkAPMPriceKeyImpl)
{
    d->mySource = source;
    d->myLevel = discountLevel;
    d->myModel = model;
}

RkAPMPriceKey::RkAPMPriceKey(const RkOrderSource& source) : RkAPMPriceKey(source, -1, RkDiscountModel()) {}

RkAPMPriceKey::RkAPMPriceKey(const RkAPMPriceKey& other, const RkDiscountModel& model)
    : RkAPMPriceKey(other.orderSource(), 0, model)
{
}

RkAPMPriceKey::RkAPMPriceKey(const RkAPMPriceKey& other) = default;
RkAPMPriceKey::RkAPMPriceKey(RkAPMPriceKey&& other) noexcept = default;
RkAPMPriceKey& RkAPMPriceKey::operator=(const RkAPMPriceKey& other) = default;
RkAPMPriceKey& RkAPMPriceKey::operator=(RkAPMPriceKey&& other) noexcept = default;
RkAPMPriceKey::~RkAPMPriceKey() = default;

void RkAPMPriceKey::detach()
{
    // A moved-from key gets a fresh implementation before it changes.
    if (!d)
        d = new RkAPMPriceKeyImpl;
    else
        d.detach();
}

bool RkAPMPriceKey::operator==(const RkAPMPriceKey& other) const
{
    if (d == other.d)
        return true;
    if (!d || !other.d)
        return false;
    return d->myLevel == other.d->myLevel && d->mySource == other.d->mySource && d->myModel == other.d->myModel;
}

bool RkAPMPriceKey::supercedes(const RkAPMPriceKey& other) const
{
    const int input = int(inputSource().value());
    const int delivery = int(deliveryType().value());
    return (input == -1 || input == int(other.inputSource().value()))
        && (delivery == -2 || delivery == int(other.deliveryType().value()))
        && (discountLevel() == -1 || discountLevel() == other.discountLevel())
        && (int(discountModel().value()) == 0 || discountModel() == other.discountModel());
}

uint RkAPMPriceKey::hashValue() const
{
    if (!d)
        return 0;
    const uint cached = d->myHash.load(std::memory_order_relaxed);
    if (cached != 0)
        return cached;
    uint hash = uint(int(d->mySource.inputSource().value())) * 256u
        + uint(int(d->mySource.deliveryType().value())) * 16u + uint(int(d->myModel.value()))
        + uint(d->myLevel) * 4u;
    if (hash == 0)
        hash = 1;
    d->myHash.store(hash, std::memory_order_relaxed);
    return hash;
}

bool RkAPMPriceKey::isValid() const
{
    return orderSource().isValid();
}

RkOrderSource RkAPMPriceKey::orderSource() const
{
    return d ? d->mySource : RkOrderSource();
}

RkInputSource RkAPMPriceKey::inputSource() const
{
    return orderSource().inputSource();
}

RkDeliveryType RkAPMPriceKey::deliveryType() const
{
    return orderSource().deliveryType();
}

int RkAPMPriceKey::discountLevel() const
{
    return d ? d->myLevel : -1;
}

RkDiscountModel RkAPMPriceKey::discountModel() const
{
    return d ? d->myModel : RkDiscountModel();
}

void RkAPMPriceKey::setDiscountLevel(int level)
{
    detach();
    d->myLevel = level;
    d->myHash.store(0, std::memory_order_relaxed);
}

void RkAPMPriceKey::setDiscountModel(const RkDiscountModel& model)
{
    detach();
    d->myModel = model;
    d->myHash.store(0, std::memory_order_relaxed);
}

QString RkAPMPriceKey::dump() const
{
    return QStringList{QStringLiteral("Input Source : %1").arg(inputSource().encode()),
                       QStringLiteral("Delivery Type : %1").arg(deliveryType().encode()),
                       QStringLiteral("Discount Level : %1").arg(discountLevel()),
                       QStringLiteral("Discount Model : %1").arg(discountModel().encode())}
        .join(QStringLiteral("; "));
}

QDebug operator<<(QDebug debug, const RkAPMPriceKey& key)
{
    debug << key.dump();
    return debug;
}
