#pragma once

#include <QList>

#include "RkProductBaseExport.h"
#include "RkShippingGroupId.h"

class RKPRODUCTBASE_EXPORT RkShippingGroupIdList : public QList<RkShippingGroupId>
{
public:
    RkShippingGroupIdList() = default;
    RkShippingGroupIdList(const QList<RkShippingGroupId>& list) : QList<RkShippingGroupId>(list) {}
    explicit RkShippingGroupIdList(const QList<int>& ids);
    virtual ~RkShippingGroupIdList() = default;
    RkShippingGroupIdList(const RkShippingGroupIdList&) = default;
    RkShippingGroupIdList(RkShippingGroupIdList&&) = default;
    RkShippingGroupIdList& operator=(const RkShippingGroupIdList&) = default;
    RkShippingGroupIdList& operator=(RkShippingGroupIdList&&) = default;

    // With keep true the members equal to the id, else all others.
    RkShippingGroupIdList filter(const RkShippingGroupId& id, bool keep) const;
};
