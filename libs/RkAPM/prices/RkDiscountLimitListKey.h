#pragma once

#include "RkAPMExport.h"
#include "RkAPMPriceKey.h"
#include "RkShippingGroupId.h"

// Names the discount limits of one shipping group under one price key; with
// showAllDiscountLimits false only those of level 0.
class RKAPM_EXPORT RkDiscountLimitListKey
{
public:
    RkDiscountLimitListKey(const RkShippingGroupId& group, const RkAPMPriceKey& key, bool showAllDiscountLimits)
        : myGroup(group), myKey(key), myShowAll(showAllDiscountLimits)
    {
    }
    virtual ~RkDiscountLimitListKey() = default;

    RkShippingGroupId shippingGroupId() const { return myGroup; }
    RkAPMPriceKey priceKey() const { return myKey; }
    bool showAllDiscountLimits() const { return myShowAll; }

    bool operator==(const RkDiscountLimitListKey& other) const
    {
        return myGroup == other.myGroup && myKey == other.myKey && myShowAll == other.myShowAll;
    }
    bool operator!=(const RkDiscountLimitListKey& other) const { return !(*this == other); }

private:
    RkShippingGroupId myGroup;
    RkAPMPriceKey myKey;
    bool myShowAll;
};

inline size_t qHash(const RkDiscountLimitListKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.shippingGroupId().id(), key.priceKey().hashValue(), key.showAllDiscountLimits());
}
