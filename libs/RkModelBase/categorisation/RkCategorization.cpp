#include "RkCategorization.h"

#include <algorithm>

RkCategorization::RkCategorization(const RkThematicCategorySet& subCategories)
{
    insert(CATEGORY_TYPE_SUBCATEGORY, subCategories);
}

RkCategorization::~RkCategorization() = default;

void RkCategorization::addSubCategory(const RkThematicCategory& category)
{
    (*this)[CATEGORY_TYPE_SUBCATEGORY].insert(category);
}

void RkCategorization::addSubCategories(const RkThematicCategorySet& categories)
{
    (*this)[CATEGORY_TYPE_SUBCATEGORY].unite(categories);
}

RkCategorization& RkCategorization::unite(const RkCategorization& other)
{
    for (auto it = other.constBegin(); it != other.constEnd(); ++it)
        (*this)[it.key()].unite(it.value());
    return *this;
}

RkCategorization RkCategorization::plus(const RkThematicCategory& category) const
{
    RkCategorization copy(*this);
    copy.addSubCategory(category);
    return copy;
}

RkCategorization RkCategorization::plusFavourites() const
{
    return plus(RkThematicCategory::favourites());
}

RkCategorization RkCategorization::plusSuggestedByAI() const
{
    return plus(RkThematicCategory::suggestedByAI());
}

RkCategorization RkCategorization::plusUserLayouts() const
{
    return plus(RkThematicCategory::userLayouts());
}

RkCategorization RkCategorization::plusUserBookStyles() const
{
    return plus(RkThematicCategory::userBookStyles());
}

RkCategorization RkCategorization::plusNewInstalled() const
{
    return plus(RkThematicCategory::newInstalledCategory());
}

bool RkCategorization::isRecycleBin() const
{
    return categories(CATEGORY_TYPE_SUBCATEGORY).contains(RkThematicCategory::recycleBin());
}

bool RkCategorization::isFitsToStyleV2() const
{
    return categories(CATEGORY_TYPE_SUBCATEGORY).contains(RkThematicCategory::fitsToStyleV2Category());
}

bool RkCategorization::hasCommonElement(const RkCategorization& other, RkCategoryType type) const
{
    const RkThematicCategorySet mine = categories(type);
    const RkThematicCategorySet theirs = other.categories(type);
    if (mine.isEmpty() || theirs.isEmpty())
        return false;
    return mine.containsAtLeastOne(theirs);
}

bool RkCategorization::containsAtLeastOneForEachType(const RkCategorization& filter) const
{
    for (RkCategoryType type : filter.sortedTypes()) {
        const RkThematicCategorySet wanted = filter.categories(type);
        if (!wanted.isEmpty() && !categories(type).containsAtLeastOne(wanted))
            return false;
    }
    return true;
}

bool RkCategorization::contains(const RkCategorization& other) const
{
    for (RkCategoryType type : other.sortedTypes()) {
        const RkThematicCategorySet theirs = other.categories(type);
        const RkThematicCategorySet mine = categories(type);
        if (theirs.isEmpty() || mine.isEmpty())
            continue;
        return theirs.contains(mine);
    }
    return false;
}

QList<RkSpotColor> RkCategorization::availableSpotColors() const
{
    QList<RkSpotColor> colors;
    for (const RkThematicCategory& category : categories(CATEGORY_TYPE_SPOTCOLOR))
        colors.append(category.toSpotColor());
    return colors;
}

RkCategorization RkCategorization::createCalendarExampleCategory(bool withCategory0)
{
    RkCategorization categorization{RkThematicCategorySet()};
    RkThematicCategorySet examples{RkThematicCategory::category1(), RkThematicCategory::category2()};
    if (withCategory0)
        examples.insert(RkThematicCategory::category0());
    categorization.insert(CATEGORY_TYPE_EXAMPLE, examples);
    return categorization;
}

RkCategorization RkCategorization::createSpotColorCategorization(const QString& spotColor)
{
    RkCategorization categorization{RkThematicCategorySet()};
    const RkSpotColor color(spotColor);
    if (color.isValid())
        categorization.insert(CATEGORY_TYPE_SPOTCOLOR,
                              RkThematicCategorySet{RkThematicCategory::fromSpotColor(color)});
    return categorization;
}

QList<RkCategoryType> RkCategorization::sortedTypes() const
{
    QList<RkCategoryType> types = keys();
    std::sort(types.begin(), types.end(), [](RkCategoryType a, RkCategoryType b) { return int(a) < int(b); });
    return types;
}

QString RkCategorization::toDebugString() const
{
    QStringList entries;
    for (RkCategoryType type : sortedTypes())
        entries.append(QStringLiteral("%1: %2").arg(categoryTypeName(type),
                                                    categories(type).toDataStringList().join(QLatin1Char('|'))));
    return entries.join(QStringLiteral("; "));
}

QDebug operator<<(QDebug debug, const RkCategorization& categorization)
{
    debug << categorization.toDebugString();
    return debug;
}
