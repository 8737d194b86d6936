#include "RkProductList.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "RkAPMPriceKey.h"
#include "RkProductAbstract.h"
#include "RkProductCheckerRegistry.h"
#include "RkRegularExpression.h"
#include "RkSingleton.h"

namespace {
const RkRegularExpression& startsWithNumber()
{
    static const RkRegularExpression theExpression(QStringLiteral("^(\\d+)"), QRegularExpression::NoPatternOption);
    return theExpression;
}

int leadingNumber(const QRegularExpressionMatch& match)
{
    bool ok = false;
    const int value = match.captured(1).toInt(&ok);
    return ok ? value : 0;
}
} // namespace

bool sortByNumber(const QString& a, const QString& b)
{
    const QRegularExpressionMatch matchA = startsWithNumber().match(a);
    const QRegularExpressionMatch matchB = startsWithNumber().match(b);
    if (matchA.hasMatch() && matchB.hasMatch()) {
        const int numberA = leadingNumber(matchA);
        const int numberB = leadingNumber(matchB);
        if (numberA != numberB)
            return numberA < numberB;
        return a.size() < b.size();
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

bool sortProductByNumber(RkProductAbstract* p, RkProductAbstract* q)
{
    const QString nameP = p->name();
    const QString nameQ = q->name();
    if (nameP == nameQ)
        return std::less<RkProductAbstract*>()(p, q);
    return sortByNumber(nameP, nameQ);
}

bool RkProductList::operator==(const RkProductList& other) const
{
    if (size() != other.size())
        return false;
    for (RkProductAbstract* product : other)
        if (!contains(product))
            return false;
    return true;
}

void RkProductList::sort()
{
    // Each name is asked once. The name order is not transitive for every mix
    // of names, so a merge sort is used: it stays inside the list and ends
    // whatever the comparisons answer.
    struct Entry {
        QString name;
        RkProductAbstract* product;
    };
    QList<Entry> entries;
    entries.reserve(size());
    for (RkProductAbstract* product : std::as_const(*this))
        entries.append({product->name(), product});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.name == b.name)
            return std::less<RkProductAbstract*>()(a.product, b.product);
        return sortByNumber(a.name, b.name);
    });
    for (qsizetype i = 0; i < entries.size(); ++i)
        (*this)[i] = entries.at(i).product;
}

RkProductList RkProductList::filterValid() const
{
    RkProductList result;
    RkProductCheckerRegistry* checkers = RkSingleton<RkProductCheckerRegistry>::instance();
    for (RkProductAbstract* product : *this) {
        if (product->hasArticleClass(RkArticleClass(ArticleClassPhoto))
            || product->hasArticleClass(RkArticleClass(ArticleClassPreAssembled))
            || checkers->isValid(product->productType(), RkProductCheckerType(7)))
            result.append(product);
    }
    return result;
}

RkProductList RkProductList::withoutNullPointers() const
{
    RkProductList result;
    for (RkProductAbstract* product : *this)
        if (product)
            result.append(product);
    return result;
}

RkProductList RkProductList::withoutDeprecatedProducts() const
{
    RkProductList result;
    for (RkProductAbstract* product : *this)
        if (!product->isDeprecated())
            result.append(product);
    return result;
}

RkProductList RkProductList::filter(const RkArticleClass& articleClass) const
{
    RkProductList result;
    for (RkProductAbstract* product : *this)
        if (product->hasArticleClass(articleClass))
            result.append(product);
    return result;
}

RkProductList RkProductList::filter(const RkShippingGroupId& group) const
{
    RkProductList result;
    for (RkProductAbstract* product : *this)
        if (product->shippingGroupId() == group)
            result.append(product);
    return result;
}

RkDiscountLimitSet RkProductList::discountLimits(const RkDiscountLimitListKey& key) const
{
    RkDiscountLimitSet result;
    const RkAPMPriceKey priceKey = key.priceKey();
    for (RkProductAbstract* product : *this) {
        const QSet<RkDiscountLimit> limits = product->discountLimits(priceKey);
        for (const RkDiscountLimit& limit : limits)
            result.insert(limit);
    }
    result.removeZeroLimits();
    if (!key.showAllDiscountLimits())
        result.removeAllNoneLevelZeroLimits();
    return result;
}
