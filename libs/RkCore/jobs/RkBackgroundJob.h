#pragma once

#include "RkCoreExport.h"
#include "RkResourceIDSet.h"

// One unit of background work. A job is not changed once it has been handed
// to a task, so all its operations are const. resources(), operator==, hash()
// and isReady() are called while the manager holds its lock: they must be
// quick and must not call into the manager.
class RKCORE_EXPORT RkBackgroundJob
{
public:
    virtual ~RkBackgroundJob();
    virtual RkBackgroundJob* clone() const = 0;
    virtual RkResourceIDSet resources() const;
    virtual bool doStuff() const = 0;
    virtual bool operator==(const RkBackgroundJob& other) const = 0;
    virtual bool operator!=(const RkBackgroundJob& other) const;
    virtual quint64 hash() const = 0;
    virtual bool isReady() const;

    // Cancels the waiting or running task that consists of this job alone.
    void setJobCanceled() const;
    // Whether the task that consists of this job alone was cancelled while
    // running; long jobs poll it to stop early.
    bool isCancelled() const;
};
