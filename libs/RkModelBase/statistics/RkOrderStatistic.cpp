#include "RkOrderStatistic.h"

#include "RkAPMStatus.h"
#include "RkExpressType.h"
#include "RkShippingGroupId.h"

void RkOrderStatistic::add(const RkArticle& article, int count)
{
    if (count <= 0 || !article.isValid())
        return;
    myItems[article] += count;
}

void RkOrderStatistic::add(const RkOrderStatistic& other, int factor)
{
    // A copy, so that adding a statistic to itself walks a stable map.
    const QMap<RkArticle, int> items = other.myItems;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        add(it.key(), factor * it.value());
}

RkOrderStatistic RkOrderStatistic::unite(const RkOrderStatistic& other)
{
    add(other, 1);
    return *this;
}

void RkOrderStatistic::insert(const RkArticle& article, int count)
{
    myItems.insert(article, count);
}

int RkOrderStatistic::countItems(const RkArticle& article, int defaultCount) const
{
    return myItems.value(article, defaultCount);
}

RkArticleList RkOrderStatistic::articles() const
{
    RkArticleList list;
    for (auto it = myItems.constBegin(); it != myItems.constEnd(); ++it)
        list.append(it.key());
    return list;
}

RkMoney RkOrderStatistic::totalPrice(const RkAPMPriceKey& key) const
{
    // "No price" (-1) and "not found" are markers, not amounts: counted in,
    // they would lower the total or push it out of range.
    qint64 total = 0;
    for (auto it = myItems.constBegin(); it != myItems.constEnd(); ++it) {
        const RkMoney price = it.key().price(key);
        if (!price.isValid())
            continue;
        total += qint64(price.amount()) * it.value();
    }
    return RkMoney::fromWide(total);
}

RkOrderStatistic RkOrderStatistic::filter(const RkArticleClass& articleClass, bool has) const
{
    RkOrderStatistic result;
    for (auto it = myItems.constBegin(); it != myItems.constEnd(); ++it)
        if (it.key().hasArticleClass(articleClass) == has)
            result.myItems.insert(it.key(), it.value());
    return result;
}

RkArticle RkOrderStatistic::firstMasterArticle() const
{
    const RkArticleClass master(ArticleClassArticle);
    for (auto it = myItems.constBegin(); it != myItems.constEnd(); ++it)
        if (it.key().hasArticleClass(master))
            return it.key();
    return RkArticle::null();
}

RkAPMOrderStatistic RkOrderStatistic::apmOrderStatistic() const
{
    RkAPMOrderStatistic statistic;
    for (auto it = myItems.constBegin(); it != myItems.constEnd(); ++it)
        statistic.add(RkArticleId(it.key().articleId()), it.value());
    return statistic;
}

RkAPMBill RkOrderStatistic::createBill(const RkShippingGroupId& shippingGroup, const RkAPMStatus& status,
                                       const RkExpressType& expressType) const
{
    return RkAPMBill(shippingGroup, status, expressType, apmOrderStatistic());
}

QDebug operator<<(QDebug debug, const RkOrderStatistic& statistic)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RkOrderStatistic(";
    for (auto it = statistic.items().constBegin(); it != statistic.items().constEnd(); ++it)
        debug << it.key().orderTxtName() << "x" << it.value() << " ";
    debug << ")";
    return debug;
}
