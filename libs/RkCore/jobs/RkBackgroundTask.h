#pragma once

#include <QList>
#include <QMetaType>

#include "RkBackgroundJobCarrier.h"
#include "RkCoreExport.h"
#include "RkResourceIDSet.h"

// What the background-job manager queues, prioritises, runs and cancels: jobs
// that run one after the other on one worker thread. A cheap value; copies
// share the job list.
class RKCORE_EXPORT RkBackgroundTask
{
public:
    RkBackgroundTask();
    explicit RkBackgroundTask(const RkBackgroundJob& job);
    RkBackgroundTask(const RkBackgroundTask& other) = default;
    RkBackgroundTask(RkBackgroundTask&& other) noexcept = default;
    RkBackgroundTask& operator=(const RkBackgroundTask& other) = default;
    RkBackgroundTask& operator=(RkBackgroundTask&& other) noexcept = default;

    virtual ~RkBackgroundTask();
    virtual bool operator==(const RkBackgroundTask& other) const;
    virtual int countPings() const;
    virtual RkResourceIDSet resources() const;
    virtual RkResourceIDSet calculateUsedResources() const;

    bool operator!=(const RkBackgroundTask& other) const { return !(*this == other); }

    // Only while the task has not yet been handed on.
    void addJob(const RkBackgroundJob& job);

    bool isNull() const;
    quint32 hash() const;
    quint32 calcHash() const;
    bool isReady() const;
    bool canceled() const;
    void indicateProgress(int count) const;
    bool run() const;

    // While a task runs, its first job is reported at once and later ones
    // at most once per this interval (500 ms), the rest at its end.
    static void setProgressReportInterval(int milliseconds);
    static int progressReportInterval();

    static int ourMetaTypeId;

private:
    QList<RkBackgroundJobCarrier> myJobs;
    quint32 myHash = 0;
    RkResourceIDSet myUsedResources;
};

Q_DECLARE_METATYPE(RkBackgroundTask)

inline size_t qHash(const RkBackgroundTask& task, size_t seed = 0) noexcept
{
    return size_t(task.hash()) ^ seed;
}
