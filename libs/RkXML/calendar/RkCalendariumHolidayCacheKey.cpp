#include "RkCalendariumHolidayCacheKey.h"

RkCalendariumHolidayCacheKey::RkCalendariumHolidayCacheKey(int year, const RkCalendariumHolidayConfig& config)
    : myYear(year)
    , myConfig(config)
{
}

RkCalendariumHolidayCacheKey::~RkCalendariumHolidayCacheKey() = default;

bool RkCalendariumHolidayCacheKey::operator==(const RkCalendariumHolidayCacheKey& other) const
{
    return myYear == other.myYear && myConfig == other.myConfig;
}

quint32 RkCalendariumHolidayCacheKey::hashKey() const
{
    return quint32(myYear) + quint32(myConfig.hashKey());
}
