#include "RkThematicCategoryList.h"

#include <algorithm>

#include "RkThematicCategorySet.h"

RkThematicCategoryList::RkThematicCategoryList(const RkThematicCategorySet& set)
    : QList<RkThematicCategory>(set.cbegin(), set.cend())
{
}

void RkThematicCategoryList::removePrimaryCategories()
{
    removeIf([](const RkThematicCategory& category) { return category.isPrimaryCategory(); });
}

void RkThematicCategoryList::sortByColor()
{
    std::sort(begin(), end(), colorLessThan);
}
