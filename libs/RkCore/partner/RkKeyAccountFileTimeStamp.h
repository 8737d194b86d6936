#pragma once

#include <QDateTime>

#include "RkCoreExport.h"
#include "RkKeyAccountDataType.h"

// The time at which the order server produced one stored data set of the
// retail partner: the "timestamp" attribute of the data set file's root.
class RKCORE_EXPORT RkKeyAccountFileTimeStamp
{
public:
    RkKeyAccountFileTimeStamp() = default;
    // Reads the time stamp from the data set's file at once.
    explicit RkKeyAccountFileTimeStamp(const RkKeyAccountDataType& theDataType);
    virtual ~RkKeyAccountFileTimeStamp() = default;
    RkKeyAccountFileTimeStamp(const RkKeyAccountFileTimeStamp&) = default;
    RkKeyAccountFileTimeStamp& operator=(const RkKeyAccountFileTimeStamp&) = default;

    void load();
    // Invalid when the file is missing, unreadable or has no valid time stamp.
    QDateTime readTimeStampFromFile() const;

    QDateTime currentTimeStamp() const;
    RkKeyAccountDataType dataType() const;

private:
    RkKeyAccountDataType myDataType;
    QDateTime myTimeStamp;
};
