#include "RkAPMOrderStatistic.h"

#include "RkAPMDataBase.h"
#include "RkProductAbstract.h"
#include "RkProductList.h"

void RkAPMOrderStatistic::add(RkProductAbstract* product, int count)
{
    myItems[product] += count;
}

void RkAPMOrderStatistic::add(const RkArticleId& id, int count)
{
    add(RkAPMDataBase::instance()->productAbstract(id), count);
}

void RkAPMOrderStatistic::add(const RkAPMOrderStatistic& other, int factor)
{
    for (auto it = other.myItems.constBegin(); it != other.myItems.constEnd(); ++it)
        add(it.key(), it.value() * factor);
}

RkProductList RkAPMOrderStatistic::products() const
{
    RkProductList list;
    for (auto it = myItems.constBegin(); it != myItems.constEnd(); ++it)
        list.append(it.key());
    return list;
}

RkMoney RkAPMOrderStatistic::totalPrice(const RkAPMPriceKey& key) const
{
    RkMoney total(0);
    for (auto it = myItems.constBegin(); it != myItems.constEnd(); ++it) {
        if (!it.key())
            continue;
        RkMoney line = it.key()->price(key, 1, RkMoney(1));
        line *= it.value();
        total += line;
    }
    return total;
}
