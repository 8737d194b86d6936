#include "RkThread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

RkThread::RkThread(QObject* parent)
    : QThread(parent)
{
}

RkThread::~RkThread() = default;

void RkThread::waitAndProcessEvents()
{
    while (isRunning()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    wait();
}

bool RkThread::cancelled() const
{
    QMutexLocker locker(&myCancelLock);
    return myCancelled;
}

bool RkThread::success() const
{
    return mySuccess;
}

void RkThread::setSuccess(bool success)
{
    mySuccess = success;
}

void RkThread::cancel()
{
    qWarning();
    QMutexLocker locker(&myCancelLock);
    myCancelled = true;
    Q_EMIT threadCancelled(true);
}
