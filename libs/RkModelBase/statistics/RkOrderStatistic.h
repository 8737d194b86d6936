#pragma once

#include <QMap>
#include <QSharedDataPointer>

#include "RkAPMBill.h"
#include "RkAPMOrderStatistic.h"
#include "RkAPMPriceKey.h"
#include "RkArticle.h"
#include "RkArticleClass.h"
#include "RkArticleList.h"
#include "RkModelBaseExport.h"
#include "RkMoney.h"

class RkAPMStatus;
class RkExpressType;
class RkShippingGroupId;

// How many of each article one order item needs: the product itself and its
// add-ons. Copies share the map until one of them changes.
class RKMODELBASE_EXPORT RkOrderStatistic
{
public:
    // Adds to the article's count; nothing for an invalid article or a count
    // below 1.
    void add(const RkArticle& article, int count);
    // Every entry of the other statistic, its count times the factor.
    void add(const RkOrderStatistic& other, int factor);
    RkOrderStatistic unite(const RkOrderStatistic& other);
    // Sets the count as it is, without checks.
    void insert(const RkArticle& article, int count);

    int countItems(const RkArticle& article, int defaultCount) const;
    const QMap<RkArticle, int>& items() const { return myItems; }
    RkArticleList articles() const;
    bool isEmpty() const { return myItems.isEmpty(); }

    // Count times price over all entries whose price is a real price.
    RkMoney totalPrice(const RkAPMPriceKey& key) const;
    RkOrderStatistic filter(const RkArticleClass& articleClass, bool has) const;
    // The first product article, without fees and add-ons; the null article
    // when there is none.
    RkArticle firstMasterArticle() const;
    RkAPMOrderStatistic apmOrderStatistic() const;
    RkAPMBill createBill(const RkShippingGroupId& shippingGroup, const RkAPMStatus& status,
                         const RkExpressType& expressType) const;

    bool operator==(const RkOrderStatistic& other) const { return myItems == other.myItems; }
    bool operator!=(const RkOrderStatistic& other) const { return !(*this == other); }

private:
    QMap<RkArticle, int> myItems;
};

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkOrderStatistic& statistic);
