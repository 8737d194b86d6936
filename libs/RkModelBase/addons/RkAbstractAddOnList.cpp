#include "RkAbstractAddOnList.h"

#include <limits>

RkAbstractAddOnList RkAbstractAddOnList::createFromString(const QString& text)
{
    RkAbstractAddOnList result;
    for (const QString& part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const RkAbstractAddOn addOn(part);
        if (addOn.isValid())
            result.append(addOn);
    }
    result.removeDuplicates();
    return result;
}

RkAbstractAddOnList RkAbstractAddOnList::createFromStartScreenUrl(const QUrlQuery& query)
{
    const QString key = QStringLiteral("addons");
    if (!query.hasQueryItem(key))
        return {};
    return createFromString(query.queryItemValue(key));
}

RkAbstractAddOnList RkAbstractAddOnList::createFromStartScreenJson(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("addons"));
    if (!value.isString())
        return {};
    return createFromString(value.toString());
}

void RkAbstractAddOnList::removeDuplicates()
{
    RkAbstractAddOnList kept;
    for (const RkAbstractAddOn& addOn : std::as_const(*this))
        if (!kept.contains(addOn))
            kept.append(addOn);
    *this = kept;
}

RkPriceClassSet RkAbstractAddOnList::priceClasses() const
{
    RkPriceClassSet result;
    for (const RkAbstractAddOn& addOn : *this)
        result.insert(addOn.priceClass());
    return result;
}

RkAbstractAddOn RkAbstractAddOnList::findAddOnByArticleClass(const RkArticle& mainArticle,
                                                             const RkArticleClass& articleClass) const
{
    RkAbstractAddOn result;
    RkMoney best(std::numeric_limits<int>::min());
    for (const RkAbstractAddOn& addOn : *this) {
        const RkArticle article = mainArticle.findDependentArticle(addOn.priceClass());
        if (!article.hasArticleClass(articleClass))
            continue;
        const RkMoney price = article.price();
        if (price >= best) {
            result = addOn;
            best = price;
        }
    }
    return result;
}

RkAbstractAddOn RkAbstractAddOnList::frameAddOn(const RkArticle& mainArticle) const
{
    return findAddOnByArticleClass(mainArticle, RkArticleClass(RkArticleClassEnum(0x48000000LL)));
}

RkAbstractAddOn RkAbstractAddOnList::boxStyleAddOn(const RkArticle& mainArticle) const
{
    return findAddOnByArticleClass(mainArticle, RkArticleClass(RkArticleClassEnum(0x10000000000LL)));
}

RkArticle RkAbstractAddOnList::findDependendFrame(const RkArticle& mainArticle) const
{
    const RkAbstractAddOn frame = frameAddOn(mainArticle);
    if (!frame.isValid())
        return RkArticle();
    return mainArticle.findDependentArticle(frame.priceClass());
}
