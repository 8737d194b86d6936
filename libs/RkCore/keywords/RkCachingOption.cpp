#include "RkCachingOption.h"

RkCachingOption::RkCachingOption(RkCachingOptionEnum value) : RkEnumWrapper(value) {}

RkCachingOption::RkCachingOption(const QString& text) : RkEnumWrapper(DISABLE_CACHING)
{
    setValue(text);
}

void RkCachingOption::fillTable(Table* table) const
{
    table->insert(QStringLiteral("DISABLE_CACHING"), DISABLE_CACHING);
    table->insert(QStringLiteral("ENABLE_CACHING"), ENABLE_CACHING);
    table->insert(QStringLiteral("PREFER_THUMBNAIL"), PREFER_THUMBNAIL);
    table->insert(QStringLiteral("MAY_FALLCACK_TO_PARENT"), MAY_FALLCACK_TO_PARENT);
    table->insert(QStringLiteral("MAY_FALLBACK_TO_OTHER_SIZE"), MAY_FALLBACK_TO_OTHER_SIZE);
}
