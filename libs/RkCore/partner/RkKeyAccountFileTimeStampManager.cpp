#include "RkKeyAccountFileTimeStampManager.h"

#include <QCoreApplication>
#include <QList>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include "RkKeyAccount.h"

namespace {
// Up to this many busy pool threads, a worker thread may still load the time
// stamps in parallel; beyond it, waiting for the pool could exhaust it.
const int theMaxBusyThreadsForParallelLoad = 3 * QThread::idealThreadCount();
} // namespace

RkKeyAccountFileTimeStampManager::RkKeyAccountFileTimeStampManager()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
    connect(RkKeyAccount::instance(), &RkKeyAccount::applicationKeyAccountChanged, this,
            &RkKeyAccountFileTimeStampManager::reloadTimeStamps);
    reloadTimeStamps();
}

QDateTime RkKeyAccountFileTimeStampManager::timeStamp(const RkKeyAccountDataType& theDataType) const
{
    QMutexLocker lock(&myMutex);
    return myTimeStamps.value(theDataType).currentTimeStamp();
}

QDateTime RkKeyAccountFileTimeStampManager::orderingDetailsTimeStamp() const
{
    return timeStamp(KEYACCOUNT_DATA_ORDERING_DETAILS);
}

QDateTime RkKeyAccountFileTimeStampManager::pricesTimeStamp() const
{
    return timeStamp(KEYACCOUNT_DATA_PRICES);
}

QDateTime RkKeyAccountFileTimeStampManager::termsTimeStamp() const
{
    return timeStamp(KEYACCOUNT_DATA_TERMS);
}

QDateTime RkKeyAccountFileTimeStampManager::reloadableResourcesTimeStamp() const
{
    return timeStamp(KEYACCOUNT_DATA_RELOADABLE_RESOURCES);
}

void RkKeyAccountFileTimeStampManager::recordTimestamp(const RkKeyAccountFileTimeStamp& theTimeStamp)
{
    QMutexLocker lock(&myMutex);
    myTimeStamps.insert(theTimeStamp.dataType(), theTimeStamp);
}

QSet<RkKeyAccountDataType> RkKeyAccountFileTimeStampManager::allDataTypes()
{
    QSet<RkKeyAccountDataType> dataTypes;
    for (RkKeyAccountDataTypeEnum bit : RkKeyAccountDataType(RkKeyAccountDataTypeEnum(511)).splitToBitsSorted())
        dataTypes.insert(bit);
    return dataTypes;
}

void RkKeyAccountFileTimeStampManager::reloadTimeStamp(RkKeyAccountDataType theDataType)
{
    // The file is read outside the lock, so that several are read in parallel.
    recordTimestamp(RkKeyAccountFileTimeStamp(theDataType));
}

void RkKeyAccountFileTimeStampManager::reloadTimeStamps()
{
    const QSet<RkKeyAccountDataType> all = allDataTypes();
    QList<RkKeyAccountDataType> dataTypes(all.begin(), all.end());
    QThreadPool* pool = QThreadPool::globalInstance();
    const QCoreApplication* application = QCoreApplication::instance();
    const bool onMainThread = application && QThread::currentThread() == application->thread();
    if (!onMainThread && pool->activeThreadCount() >= theMaxBusyThreadsForParallelLoad) {
        for (const RkKeyAccountDataType& dataType : dataTypes)
            reloadTimeStamp(dataType);
        return;
    }
    QtConcurrent::blockingMap(pool, dataTypes, [this](const RkKeyAccountDataType& dataType) { reloadTimeStamp(dataType); });
}
