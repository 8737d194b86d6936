#include "RkCTime.h"

#include "RkCTimeHandler.h"

RkCTime::~RkCTime() = default;

QDateTime RkCTime::readFrom(const QString& path) const
{
    return RkCTimeHandler::instance()->readCTime(path);
}

void RkCTime::writeTo(const QString& path) const
{
    RkCTimeHandler::instance()->writeCTime(path, myTime);
}
