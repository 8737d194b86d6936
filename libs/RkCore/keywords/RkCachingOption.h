#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// How a request for pixel data or a rendered composition may use the cache.
enum RkCachingOptionEnum : int {
    DISABLE_CACHING = 0,
    ENABLE_CACHING = 1,
    PREFER_THUMBNAIL = 2,
    MAY_FALLCACK_TO_PARENT = 4,
    MAY_FALLBACK_TO_OTHER_SIZE = 8,
};

class RKCORE_EXPORT RkCachingOption : public RkEnumWrapper<RkCachingOptionEnum>
{
public:
    RkCachingOption(RkCachingOptionEnum value = DISABLE_CACHING);
    // A comma-separated list of keywords gives the union of their bits.
    explicit RkCachingOption(const QString& text);

    void fillTable(Table* table) const override;
};
