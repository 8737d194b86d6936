#include "RkCategoryType.h"

#include <QHash>

QString categoryTypeName(RkCategoryType type)
{
    static const QHash<int, QString> names{
        {CATEGORY_TYPE_SUBCATEGORY, QStringLiteral("CATEGORY_TYPE_SUBCATEGORY")},
        {CATEGORY_TYPE_GROUP, QStringLiteral("CATEGORY_TYPE_GROUP")},
        {CATEGORY_TYPE_EXAMPLE, QStringLiteral("CATEGORY_TYPE_EXAMPLE")},
        {CATEGORY_TYPE_SPOTCOLOR, QStringLiteral("CATEGORY_TYPE_SPOTCOLOR")},
    };
    return names.value(int(type));
}
