#pragma once

#include <QDateTime>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

#include "RkAPMExport.h"
#include "RkAPMShippingGroup.h"
#include "RkArticleClass.h"
#include "RkShippingGroupIdList.h"
#include "RkSingleton.h"

// The shipping groups of the ordering details, rebuilt on each reading.
class RKAPM_EXPORT RkAPMShippingGroupManager : public RkSingleton<RkAPMShippingGroupManager>
{
    friend class RkSingleton<RkAPMShippingGroupManager>;

public:
    void update(const QDomElement& groups);

    bool hasShippingGroup(const RkShippingGroupId& id) const { return myGroups.contains(id); }
    RkShippingGroupIdList shippingGroupIDs() const;
    QList<RkAPMShippingGroup> shippingGroups() const { return myGroups.values(); }
    QList<RkAPMShippingGroup> activeShippingGroups() const;
    QList<RkAPMShippingGroup> sortedShippingGroups() const;
    RkShippingGroupIdList sortShippingGroupIds(const RkShippingGroupIdList& ids) const;
    RkAPMShippingGroup shippingGroup(const RkShippingGroupId& id) const;

    QString shippingGroupName(const RkShippingGroupId& id) const;
    int maxOrderItems(const RkShippingGroupId& id) const;
    RkTransferModel transferModel(const RkShippingGroupId& id) const;
    bool isBrand(const RkShippingGroupId& id) const;
    int priceListTabPosition(const RkShippingGroupId& id) const;
    QList<RkFotoPaperType> fotoPaperTypes(const RkShippingGroupId& id) const;
    QList<RkFotoPaperType> fotoPaperTypes(const RkArticleClass& articleClass) const;
    RkFotoPaperType defaultFotoPaperType(const RkShippingGroupId& id) const;
    QDateTime lastChange(const RkKeyAccountDataType& type) const;

    // Whether the database has products for a group; the database installs
    // it, so that groups can be read before any product is.
    using ProductCheck = std::function<bool(const RkShippingGroupId&)>;
    void setProductCheck(ProductCheck check) { myProductCheck = std::move(check); }

protected:
    RkAPMShippingGroupManager() = default;

private:
    static bool isPhotoShippingGroup(const RkShippingGroupId& id);

    QMap<RkShippingGroupId, RkAPMShippingGroup> myGroups;
    ProductCheck myProductCheck;
};
