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
    explicit RkBackgroundJobThread(RkBackgroundJobManager* manager);

    // Takes and runs at most one task; true when it ran one. Code that waits
    // on a worker thread calls it to help the queue along.
    bool doOneThing();
    // The resources of the tasks this worker is running (nested ones too).
    RkResourceIDSet resources() const;
    bool finished() const;
    void setFinished();

protected:
    void run() override;

private:
    RkBackgroundJobManager* myManager;
    std::atomic<bool> myFinished{false};
    // Outermost first; more than one while a job waits for another task and
    // this worker runs tasks meanwhile.
    RkBackgroundJobList myRunningTasks;
};
