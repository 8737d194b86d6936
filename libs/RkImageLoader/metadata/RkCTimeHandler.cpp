#include "RkCTimeHandler.h"

#include "RkCTimeHandlerLinux.h"

RkCTimeHandler::~RkCTimeHandler() = default;

QDateTime RkCTimeHandler::readCTime(const QString&) const
{
    return QDateTime();
}

void RkCTimeHandler::writeCTime(const QString&, const QDateTime&) const {}

RkCTimeHandler* RkCTimeHandler::instance()
{
    return RkCTimeHandlerLinux::instance();
}
