#pragma once

#include <QHashFunctions>
#include <QString>

#include "RkAPMExport.h"
#include "RkExpressType.h"
#include "RkShippingGroupId.h"

// One express option: a shipping group with an express type.
class RKAPM_EXPORT RkExpressKey
{
public:
    RkExpressKey(const RkShippingGroupId& group = RkShippingGroupId(), const RkExpressType& type = RkExpressType())
        : myGroup(group), myType(type)
    {
    }
    virtual ~RkExpressKey() = default;

    RkShippingGroupId shippingGroupId() const { return myGroup; }
    RkExpressType expressType() const { return myType; }
    bool hasShippingGroup(const RkShippingGroupId& group) const { return myGroup == group; }
    bool operator==(const RkExpressKey& other) const
    {
        return myGroup == other.myGroup && myType.value() == other.myType.value();
    }
    bool operator!=(const RkExpressKey& other) const { return !(*this == other); }

    QString humanReadableName() const;
    size_t hashValue() const;

private:
    RkShippingGroupId myGroup;
    RkExpressType myType;
};

inline size_t qHash(const RkExpressKey& key, size_t seed = 0) noexcept
{
    return key.hashValue() ^ seed;
}
