#include "RkImageLoadingReporter.h"

#include "RkLogger.h"

void RkImageLoadingReporter::reportHeicError()
{
    QWriteLocker lock(&myLock);
    RkLogger::instance()->legacyLog(QStringLiteral("STATISTICS ACTION:reportHeicError"), false);
    if (!myReported) {
        myReported = true;
        Q_EMIT heicErrorReported();
    }
}

void RkImageLoadingReporter::reset()
{
    QWriteLocker lock(&myLock);
    myReported = false;
}
