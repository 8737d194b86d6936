#include "RkCTimeHandlerLinux.h"

#include <sys/stat.h>
#include <utime.h>

QDateTime RkCTimeHandlerLinux::readCTime(const QString& path) const
{
    struct stat status;
    if (::stat(path.toUtf8().constData(), &status) != 0)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(qint64(status.st_mtime));
}

void RkCTimeHandlerLinux::writeCTime(const QString& path, const QDateTime& time) const
{
    if (!time.isValid())
        return;
    struct utimbuf times;
    times.actime = time_t(time.toMSecsSinceEpoch() / 1000);
    times.modtime = times.actime;
    (void)::utime(path.toUtf8().constData(), &times);
}
