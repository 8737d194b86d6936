#pragma once

#include <QDateTime>
#include <QString>

#include "RkCoreExport.h"

// Texts of points in time for the photo information.
class RKCORE_EXPORT RkDateTimeHelper
{
public:
    RkDateTimeHelper() = default;
    virtual ~RkDateTimeHelper();

    // Short date and time of the system locale, a blank, and the short name of the
    // time zone (daylight-saving or standard, as the moment falls).
    QString displayString(const QDateTime& dateTime) const;
};
