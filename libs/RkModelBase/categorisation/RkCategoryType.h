#pragma once

#include <QString>

#include "RkEnumRaw.h"
#include "RkModelBaseExport.h"

// The meaning of one list of categories of a design element.
enum RkCategoryType : int {
    CATEGORY_TYPE_SUBCATEGORY = 1,
    CATEGORY_TYPE_GROUP = 2,
    CATEGORY_TYPE_EXAMPLE = 4,
    CATEGORY_TYPE_SPOTCOLOR = 8,
};

// The name of a type in debug texts; empty for a value without one.
RKMODELBASE_EXPORT QString categoryTypeName(RkCategoryType type);
