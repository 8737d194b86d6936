#pragma once

#include <QDateTime>
#include <QString>

#include "RkImageLoaderExport.h"

// Reads and sets the time of a file; the platform's form is chosen in instance().
class RKIMAGELOADER_EXPORT RkCTimeHandler
{
public:
    virtual ~RkCTimeHandler();
    virtual QDateTime readCTime(const QString& path) const;
    virtual void writeCTime(const QString& path, const QDateTime& time) const;

    static RkCTimeHandler* instance();
};
