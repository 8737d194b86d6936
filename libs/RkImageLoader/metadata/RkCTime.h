#pragma once

#include <QDateTime>
#include <QString>

#include "RkImageLoaderExport.h"

// A file's time remembered before the file is rewritten, to be put back after.
class RKIMAGELOADER_EXPORT RkCTime
{
public:
    RkCTime() = default;
    explicit RkCTime(const QDateTime& time) : myTime(time) {}
    explicit RkCTime(const QString& path) : myTime(readFrom(path)) {}
    virtual ~RkCTime();

    QDateTime time() const { return myTime; }
    QDateTime readFrom(const QString& path) const;
    void writeTo(const QString& path) const;

private:
    QDateTime myTime;
};
