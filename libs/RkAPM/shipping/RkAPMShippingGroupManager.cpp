#include "RkAPMShippingGroupManager.h"

#include <algorithm>

void RkAPMShippingGroupManager::update(const QDomElement& groups)
{
    myGroups.clear();
    int position = 0;
    for (QDomElement element = groups.firstChildElement(QStringLiteral("group")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("group"))) {
        const RkAPMShippingGroup group(element, position++);
        myGroups.insert(group.id(), group);
    }
}

RkShippingGroupIdList RkAPMShippingGroupManager::shippingGroupIDs() const
{
    RkShippingGroupIdList ids;
    for (auto it = myGroups.constBegin(); it != myGroups.constEnd(); ++it)
        ids.append(it.key());
    return ids;
}

QList<RkAPMShippingGroup> RkAPMShippingGroupManager::activeShippingGroups() const
{
    QList<RkAPMShippingGroup> active;
    for (const RkAPMShippingGroup& group : myGroups)
        if (!group.name().isEmpty() && myProductCheck && myProductCheck(group.id()))
            active.append(group);
    return active;
}

QList<RkAPMShippingGroup> RkAPMShippingGroupManager::sortedShippingGroups() const
{
    QList<RkAPMShippingGroup> sorted = activeShippingGroups();
    std::stable_sort(sorted.begin(), sorted.end(), &RkAPMShippingGroup::lessThanPriceListTabPosition);
    return sorted;
}

RkShippingGroupIdList RkAPMShippingGroupManager::sortShippingGroupIds(const RkShippingGroupIdList& ids) const
{
    RkShippingGroupIdList sorted(ids);
    std::stable_sort(sorted.begin(), sorted.end(), [this](const RkShippingGroupId& a, const RkShippingGroupId& b) {
        return priceListTabPosition(a) < priceListTabPosition(b);
    });
    return sorted;
}

RkAPMShippingGroup RkAPMShippingGroupManager::shippingGroup(const RkShippingGroupId& id) const
{
    return myGroups.value(id, RkAPMShippingGroup());
}

QString RkAPMShippingGroupManager::shippingGroupName(const RkShippingGroupId& id) const
{
    return shippingGroup(id).name();
}

int RkAPMShippingGroupManager::maxOrderItems(const RkShippingGroupId& id) const
{
    const RkAPMShippingGroup group = shippingGroup(id);
    return group.isValid() ? group.maxOrderItems() : 0;
}

RkTransferModel RkAPMShippingGroupManager::transferModel(const RkShippingGroupId& id) const
{
    const RkAPMShippingGroup group = shippingGroup(id);
    return group.isValid() ? group.transferModel() : RkTransferModel(TransferModel_UNKNOWN);
}

bool RkAPMShippingGroupManager::isBrand(const RkShippingGroupId& id) const
{
    const RkAPMShippingGroup group = shippingGroup(id);
    return group.isValid() && group.isBrand();
}

int RkAPMShippingGroupManager::priceListTabPosition(const RkShippingGroupId& id) const
{
    const RkAPMShippingGroup group = shippingGroup(id);
    return group.isValid() ? group.priceListTabPosition() : -1;
}

bool RkAPMShippingGroupManager::isPhotoShippingGroup(const RkShippingGroupId& id)
{
    return RkArticleClass::createFromShippingGroupId(id).matches(ArticleClassPhoto);
}

QList<RkFotoPaperType> RkAPMShippingGroupManager::fotoPaperTypes(const RkShippingGroupId& id) const
{
    const RkAPMShippingGroup group = shippingGroup(id);
    if (!group.isValid() || !isPhotoShippingGroup(id))
        return {};
    return group.fotoPaperTypes();
}

QList<RkFotoPaperType> RkAPMShippingGroupManager::fotoPaperTypes(const RkArticleClass& articleClass) const
{
    return fotoPaperTypes(RkShippingGroupId(articleClass.shippingGroup()));
}

RkFotoPaperType RkAPMShippingGroupManager::defaultFotoPaperType(const RkShippingGroupId& id) const
{
    const RkAPMShippingGroup group = shippingGroup(id);
    if (!group.isValid() || !isPhotoShippingGroup(id))
        return RkFotoPaperType(FotoPaperTypeNone);
    return group.defaultFotoPaperType();
}

QDateTime RkAPMShippingGroupManager::lastChange(const RkKeyAccountDataType& type) const
{
    QDateTime latest;
    for (const RkAPMShippingGroup& group : myGroups) {
        const QDateTime change = group.lastChange(type);
        if (change.isValid() && (!latest.isValid() || change > latest))
            latest = change;
    }
    return latest;
}
