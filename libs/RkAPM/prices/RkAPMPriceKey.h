#pragma once

#include <QDebug>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QString>

#include "RkAPMExport.h"
#include "RkDiscountModel.h"
#include "RkOrderSource.h"

class RkAPMPriceKeyImpl;

// The key of every price: order source, discount level (-1 any) and
// discount model (0 any). Implicitly shared; the hash is cached.
class RKAPM_EXPORT RkAPMPriceKey
{
public:
    RkAPMPriceKey();
    RkAPMPriceKey(const RkOrderSource& source, int discountLevel, const RkDiscountModel& model);
    explicit RkAPMPriceKey(const RkOrderSource& source);
    // The other key's order source with level 0 and the given model.
    RkAPMPriceKey(const RkAPMPriceKey& other, const RkDiscountModel& model);
    RkAPMPriceKey(const RkAPMPriceKey& other);
    RkAPMPriceKey(RkAPMPriceKey&& other) noexcept;
    RkAPMPriceKey& operator=(const RkAPMPriceKey& other);
    RkAPMPriceKey& operator=(RkAPMPriceKey&& other) noexcept;
    ~RkAPMPriceKey();

    bool operator==(const RkAPMPriceKey& other) const;
    bool operator!=(const RkAPMPriceKey& other) const { return !(*this == other); }
    bool operator<(const RkAPMPriceKey& other) const { return hashValue() < other.hashValue(); }

    // Whether this key, read as a pattern, matches the other.
    bool supercedes(const RkAPMPriceKey& other) const;
    uint hashValue() const;
    bool isValid() const;

    RkOrderSource orderSource() const;
    RkInputSource inputSource() const;
    RkDeliveryType deliveryType() const;
    int discountLevel() const;
    RkDiscountModel discountModel() const;

    void setDiscountLevel(int level);
    void setDiscountModel(const RkDiscountModel& model);

    QString dump() const;

private:
    void detach();

    QExplicitlySharedDataPointer<RkAPMPriceKeyImpl> d;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkAPMPriceKey& key);

inline size_t qHash(const RkAPMPriceKey& key, size_t seed = 0) noexcept
{
    return size_t(key.hashValue()) ^ seed;
}

Q_DECLARE_METATYPE(RkAPMPriceKey)
