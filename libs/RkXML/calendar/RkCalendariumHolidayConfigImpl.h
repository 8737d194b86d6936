#pragma once

#include <QSharedData>
#include <QString>

#include "RkCalendarWeekHeadlineOption.h"
#include "RkCalendarWeekTextOption.h"
#include "RkCalendariumFeatures.h"
#include "RkLocale.h"
#include "RkXMLExport.h"

// The shared values of a holiday configuration.
class RKXML_EXPORT RkCalendariumHolidayConfigImpl : public QSharedData
{
public:
    RkCalendariumHolidayConfigImpl() = default;
    RkCalendariumHolidayConfigImpl(const RkCalendariumHolidayConfigImpl& other) = default;
    virtual ~RkCalendariumHolidayConfigImpl();

    RkLocale myLanguage;
    QString myProvince;
    RkCalendariumFeatures myFeatures;
    RkCalendarWeekHeadlineOption myWeekHeadline;
    RkCalendarWeekTextOption myWeekText;
};
