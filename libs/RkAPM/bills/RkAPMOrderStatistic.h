#pragma once

#include <QHash>

#include "RkAPMExport.h"
#include "RkAPMPriceKey.h"
#include "RkArticleId.h"
#include "RkMoney.h"

#include "RkProductList.h"

class RkProductAbstract;

// How often each product is ordered; the map may hold a null product for
// article ids the database does not know.
class RKAPM_EXPORT RkAPMOrderStatistic
{
public:
    void add(RkProductAbstract* product, int count);
    void add(const RkArticleId& id, int count);
    void add(const RkAPMOrderStatistic& other, int factor);

    int countItems(RkProductAbstract* product, int defaultCount) const { return myItems.value(product, defaultCount); }
    bool isEmpty() const { return myItems.isEmpty(); }
    const QHash<RkProductAbstract*, int>& items() const { return myItems; }
    RkProductList products() const;
    RkMoney totalPrice(const RkAPMPriceKey& key) const;

    bool operator==(const RkAPMOrderStatistic& other) const { return myItems == other.myItems; }
    bool operator!=(const RkAPMOrderStatistic& other) const { return !(*this == other); }

private:
    QHash<RkProductAbstract*, int> myItems;
};
