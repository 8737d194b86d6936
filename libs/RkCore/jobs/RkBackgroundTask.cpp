#include "RkBackgroundTask.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "RkBackgroundJobManager.h"

int RkBackgroundTask::ourMetaTypeId = qRegisterMetaType<RkBackgroundTask>("RkBackgroundTask");

namespace {
std::atomic<int> ourProgressReportIntervalMs{500};
} // namespace

void RkBackgroundTask::setProgressReportInterval(int milliseconds)
{
    ourProgressReportIntervalMs.store(std::max(0, milliseconds));
}

int RkBackgroundTask::progressReportInterval()
{
    return ourProgressReportIntervalMs.load();
}

RkBackgroundTask::RkBackgroundTask() = default;

RkBackgroundTask::RkBackgroundTask(const RkBackgroundJob& job)
{
    addJob(job);
}

RkBackgroundTask::~RkBackgroundTask() = default;

bool RkBackgroundTask::operator==(const RkBackgroundTask& other) const
{
    if (myHash != other.myHash || myJobs.size() != other.myJobs.size())
        return false;
    if (myJobs.isSharedWith(other.myJobs))
        return true;
    for (qsizetype i = 0; i < myJobs.size(); ++i) {
        if (myJobs.at(i) != other.myJobs.at(i))
            return false;
    }
    return true;
}

int RkBackgroundTask::countPings() const
{
    return int(myJobs.size());
}

RkResourceIDSet RkBackgroundTask::resources() const
{
    return myUsedResources;
}

RkResourceIDSet RkBackgroundTask::calculateUsedResources() const
{
    RkResourceIDSet used;
    for (const RkBackgroundJobCarrier& job : myJobs)
        used.unite(job.resources());
    return used;
}

void RkBackgroundTask::addJob(const RkBackgroundJob& job)
{
    myJobs.append(RkBackgroundJobCarrier(job));
    myHash = calcHash();
    myUsedResources = calculateUsedResources();
}

bool RkBackgroundTask::isNull() const
{
    return myJobs.isEmpty();
}

quint32 RkBackgroundTask::hash() const
{
    return myHash;
}

quint32 RkBackgroundTask::calcHash() const
{
    // A sum, so the order of the jobs does not enter the hash; equality
    // still compares them in order.
    quint64 sum = 0;
    for (const RkBackgroundJobCarrier& job : myJobs)
        sum += job.hash();
    return quint32(sum);
}

bool RkBackgroundTask::isReady() const
{
    for (const RkBackgroundJobCarrier& job : myJobs) {
        if (!job.isReady())
            return false;
    }
    return true;
}

bool RkBackgroundTask::canceled() const
{
    return RkBackgroundJobManager::isCanceledByManager(*this);
}

void RkBackgroundTask::indicateProgress(int count) const
{
    RkBackgroundJobManager::reportProgress(count, *this);
}

bool RkBackgroundTask::run() const
{
    using Clock = std::chrono::steady_clock;
    const auto nowMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   Clock::now().time_since_epoch())
            .count();
    };
    const qint64 start = nowMs();
    if (myJobs.isEmpty())
        return true;

    // The first job is reported at once, later ones at most once per interval.
    const qint64 interval = progressReportInterval();
    qint64 lastReport = start - interval - 1;
    int unreported = 0;
    bool result = true;
    for (const RkBackgroundJobCarrier& job : myJobs) {
        const bool ok = job.doStuff();
        result = result && ok;
        ++unreported;
        const qint64 now = nowMs();
        if (now - interval > lastReport) {
            indicateProgress(unreported);
            unreported = 0;
            lastReport = now;
        }
        if (canceled())
            break;
    }
    if (unreported != 0)
        indicateProgress(unreported);
    return result;
}
