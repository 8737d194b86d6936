#include "RkAbstractHolidayCache.h"

RkAbstractHolidayCache::~RkAbstractHolidayCache() = default;
