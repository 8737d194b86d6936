#pragma once

#include <QThread>
#include <atomic>

#include "RkBackgroundJobList.h"
#include "RkCoreExport.h"

class RkBackgroundJobManager;

// One worker of the background-job manager: takes the most important task
// that may run now, runs it, and reports it finished.
class RKCORE_EXPORT RkBackgroundJobThread : public QThread
{
    Q_OBJECT
public:
    // generation tells this manager from any later one made at its address.
    RkBackgroundJobThread(RkBackgroundJobManager* manager, quint64 generation);

    // Takes and runs at most one task; true when it ran one. Code that waits
    // on a worker thread calls it to help the queue along. With mayWait, a
    // worker that finds nothing to take waits a while for work.
    bool doOneThing(bool mayWait = true);
    // The resources of the tasks this worker is running (nested ones too).
    RkResourceIDSet resources() const;
    quint64 generation() const;
    bool finished() const;
    void setFinished();

protected:
    void run() override;

private:
    // Reached only while its generation is alive.
    RkBackgroundJobManager* myManager;
    const quint64 myGeneration;
    std::atomic<bool> myFinished{false};
    // Outermost first; more than one while a job waits for another task and
    // this worker runs tasks meanwhile.
    RkBackgroundJobList myRunningTasks;
};
