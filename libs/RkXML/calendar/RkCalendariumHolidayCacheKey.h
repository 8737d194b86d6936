#pragma once

#include "RkCalendariumHolidayConfig.h"
#include "RkXMLExport.h"

// A year with a holiday configuration: the key of every per-year holiday computation.
class RKXML_EXPORT RkCalendariumHolidayCacheKey
{
public:
    RkCalendariumHolidayCacheKey() = default;
    RkCalendariumHolidayCacheKey(int year, const RkCalendariumHolidayConfig& config);
    virtual ~RkCalendariumHolidayCacheKey();
    RkCalendariumHolidayCacheKey(const RkCalendariumHolidayCacheKey&) = default;
    RkCalendariumHolidayCacheKey& operator=(const RkCalendariumHolidayCacheKey&) = default;

    int year() const { return myYear; }
    RkCalendariumHolidayConfig config() const { return myConfig; }

    bool operator==(const RkCalendariumHolidayCacheKey& other) const;
    bool operator!=(const RkCalendariumHolidayCacheKey& other) const { return !(*this == other); }
    quint32 hashKey() const;

private:
    qint32 myYear = 1900;
    RkCalendariumHolidayConfig myConfig;
};

inline size_t qHash(const RkCalendariumHolidayCacheKey& key, size_t = 0)
{
    return key.hashKey();
}
