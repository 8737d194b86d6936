#pragma once

#include <QFileInfo>

#include "RkCalendariumHolidayConfig.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// The user's default holiday configuration, kept in "calendarium_config.xml",
// so that new calendars start with the language, region and options last chosen.
class RKXML_EXPORT RkCalendariumHolidayConfigDefault : public RkSingleton<RkCalendariumHolidayConfigDefault>
{
    friend class RkSingleton<RkCalendariumHolidayConfigDefault>;

public:
    virtual ~RkCalendariumHolidayConfigDefault();

    RkCalendariumHolidayConfig defaultConfig() const { return myConfig; }
    void setDefaultConfig(const RkCalendariumHolidayConfig& config);
    void setFeature(const RkCalendariumFeatures& features, bool on);

    QFileInfo file() const;
    void load();
    void save();

private:
    RkCalendariumHolidayConfigDefault();

    RkCalendariumHolidayConfig myConfig;
};
