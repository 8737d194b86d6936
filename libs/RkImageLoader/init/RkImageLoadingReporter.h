#pragma once

#include <QObject>
#include <QReadWriteLock>

#include "RkImageLoaderExport.h"
#include "RkSingleton.h"

// Counts failures to read HEIC photos in the usage log and tells the user
// interface of the first one until reset.
class RKIMAGELOADER_EXPORT RkImageLoadingReporter : public QObject, public RkSingleton<RkImageLoadingReporter>
{
    Q_OBJECT
    friend class RkSingleton<RkImageLoadingReporter>;

public Q_SLOTS:
    void reportHeicError();
    void reset();

Q_SIGNALS:
    void heicErrorReported();

protected:
    RkImageLoadingReporter() = default;

private:
    bool myReported = false;
    QReadWriteLock myLock{QReadWriteLock::Recursive};
};
