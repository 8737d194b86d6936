#include "RkProductRegistryExpressFees.h"

#include "RkProductAbstract.h"

RkProductRegistryExpressFees::~RkProductRegistryExpressFees()
{
    qDeleteAll(myGroups);
}

RkProductAbstract* RkProductRegistryExpressFees::productWithArticleID(const RkArticleId& articleId) const
{
    for (const ExpressTypeMap* map : myGroups)
        for (RkProductAbstract* product : *map)
            if (product->articleId() == articleId)
                return product;
    return nullptr;
}

void RkProductRegistryExpressFees::registerProduct(const QDomElement& element, RkProductAbstract* product)
{
    const RkExpressType type(element.attribute(QStringLiteral("express_id")));
    if (int(type.value()) == 0) {
        delete product;
        return;
    }
    keep(product);
    safeExpressTypeMap(readShippingGroupId(element))->insert(type, product);
}

void RkProductRegistryExpressFees::setProductsDeprecated()
{
    qDeleteAll(myGroups);
    myGroups.clear();
}

RkProductAbstract* RkProductRegistryExpressFees::expressFeeProduct(const RkExpressKey& key) const
{
    const ExpressTypeMap* map = expressTypeMap(key.shippingGroupId());
    return map ? map->value(key.expressType(), nullptr) : nullptr;
}

bool RkProductRegistryExpressFees::hasAnyExpressFeeProduct(const RkShippingGroupId& group) const
{
    for (const RkExpressType& type : RkExpressTypeList::allExpressTypes())
        if (expressFeeProduct(RkExpressKey(group, type)))
            return true;
    return false;
}

QList<const RkProductAbstract*> RkProductRegistryExpressFees::expressFeeProducts(const RkShippingGroupId& group) const
{
    QList<const RkProductAbstract*> result;
    if (const ExpressTypeMap* map = expressTypeMap(group))
        for (RkProductAbstract* product : *map)
            result.append(product);
    return result;
}

bool RkProductRegistryExpressFees::expressFeeProductsExist() const
{
    for (const ExpressTypeMap* map : myGroups)
        if (!map->isEmpty())
            return true;
    return false;
}

const RkProductRegistryExpressFees::ExpressTypeMap*
RkProductRegistryExpressFees::expressTypeMap(const RkShippingGroupId& group) const
{
    return myGroups.value(group, nullptr);
}

RkProductRegistryExpressFees::ExpressTypeMap*
RkProductRegistryExpressFees::safeExpressTypeMap(const RkShippingGroupId& group)
{
    ExpressTypeMap*& map = myGroups[group];
    if (!map)
        map = new ExpressTypeMap;
    return map;
}

RkExpressType RkProductRegistryExpressFees::expressType(const RkArticleId& articleId) const
{
    for (const ExpressTypeMap* map : myGroups)
        for (auto it = map->constBegin(); it != map->constEnd(); ++it)
            if (it.value()->articleId() == articleId)
                return it.key();
    return RkExpressType(ExpressableType_STANDARD);
}

RkExpressTypeList RkProductRegistryExpressFees::findExpressTypes(const RkShippingGroupId& group,
                                                                 const RkAPMPriceKey& key) const
{
    QList<RkExpressType> result;
    const ExpressTypeMap* map = expressTypeMap(group);
    if (!map)
        return RkExpressTypeList(result);
    for (const RkExpressType& type : RkExpressTypeList::allExpressTypes()) {
        RkProductAbstract* product = map->value(type, nullptr);
        if (product && product->price(key, 1, RkMoney(1)).hasPrice())
            result.append(type);
    }
    return RkExpressTypeList(result);
}
