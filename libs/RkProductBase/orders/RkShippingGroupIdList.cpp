#include "RkShippingGroupIdList.h"

RkShippingGroupIdList::RkShippingGroupIdList(const QList<int>& ids)
{
    for (int id : ids)
        append(RkShippingGroupId(id));
}

RkShippingGroupIdList RkShippingGroupIdList::filter(const RkShippingGroupId& id, bool keep) const
{
    RkShippingGroupIdList result;
    for (const RkShippingGroupId& member : *this)
        if ((member == id) == keep)
            result.append(member);
    return result;
}
