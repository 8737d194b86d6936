#pragma once

#include <QList>
#include <initializer_list>

#include "RkProductPropertiesExport.h"
#include "RkThematicCategory.h"

class RkThematicCategorySet;

// An ordered list of categories for views.
class RKPRODUCTPROPERTIES_EXPORT RkThematicCategoryList : public QList<RkThematicCategory>
{
public:
    RkThematicCategoryList() = default;
    RkThematicCategoryList(const QList<RkThematicCategory>& list) : QList<RkThematicCategory>(list) {}
    RkThematicCategoryList(std::initializer_list<RkThematicCategory> list) : QList<RkThematicCategory>(list) {}
    explicit RkThematicCategoryList(const RkThematicCategorySet& set);

    void removePrimaryCategories();
    void sortByColor();
};
