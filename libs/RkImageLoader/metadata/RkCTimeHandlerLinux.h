#pragma once

#include "RkCTimeHandler.h"
#include "RkSingleton.h"

// File times through stat and utime, to the second.
class RKIMAGELOADER_EXPORT RkCTimeHandlerLinux : public RkCTimeHandler, public RkSingleton<RkCTimeHandlerLinux>
{
public:
    using RkSingleton<RkCTimeHandlerLinux>::instance;

    QDateTime readCTime(const QString& path) const override;
    void writeCTime(const QString& path, const QDateTime& time) const override;

private:
    friend class RkSingleton<RkCTimeHandlerLinux>;
    RkCTimeHandlerLinux() = default;
};
