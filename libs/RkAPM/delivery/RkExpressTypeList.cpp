#include "RkExpressTypeList.h"

#include <algorithm>

#include "RkAPMDataBase.h"


RkExpressTypeList::RkExpressTypeList(const QList<RkExpressTypeEnum>& types)
{
    for (RkExpressTypeEnum type : types)
        append(RkExpressType(type));
}

RkExpressTypeList::RkExpressTypeList(std::initializer_list<RkExpressTypeEnum> types)
{
    for (RkExpressTypeEnum type : types)
        append(RkExpressType(type));
}

RkExpressTypeList RkExpressTypeList::allExpressTypes()
{
    static const RkExpressTypeList all{ExpressableType_EXPRESS};
    return all;
}

RkExpressTypeList RkExpressTypeList::supportedExpressTypes(const RkShippingGroupId& group, const RkAPMPriceKey& key)
{
    return RkAPMDataBase::instance()->supportedExpressTypes(group, key);
}

RkExpressTypeList RkExpressTypeList::sorted() const
{
    RkExpressTypeList copy(*this);
    std::stable_sort(copy.begin(), copy.end(),
                     [](const RkExpressType& a, const RkExpressType& b) { return int(a.value()) < int(b.value()); });
    return copy;
}

bool RkExpressTypeList::containsValue(RkExpressTypeEnum value) const
{
    return std::any_of(begin(), end(), [value](const RkExpressType& type) { return type.value() == value; });
}

RkExpressTypeList RkExpressTypeList::filterOut(const RkExpressTypeList& other)
{
    removeIf([&other](const RkExpressType& type) { return other.containsValue(type.value()); });
    return *this;
}

RkExpressTypeList RkExpressTypeList::intersection(const RkExpressTypeList& other) const
{
    RkExpressTypeList result;
    for (const RkExpressType& type : *this)
        if (other.containsValue(type.value()))
            result.append(type);
    return result;
}

QSet<RkExpressTypeEnum> RkExpressTypeList::asSet() const
{
    QSet<RkExpressTypeEnum> set;
    for (const RkExpressType& type : *this)
        set.insert(type.value());
    return set;
}
