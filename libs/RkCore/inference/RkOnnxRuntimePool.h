#pragma once

#include <QSet>
#include <atomic>
#include <climits>
#include <mutex>
#include <semaphore>

#include "RkCoreExport.h"
#include "RkOnnxRuntimeParameterBase.h"

namespace Ort {
class Session;
}

// A few inference sessions of one model, shared by every thread that asks for
// an evaluation. A job runs on the caller's thread with a session checked out
// for it alone (a model's network keeps its working state inside, so two jobs
// must not run on one session at once); one permit per session bounds how many
// jobs run together, and further callers wait.
class RKCORE_EXPORT RkOnnxRuntimePool
{
public:
    RkOnnxRuntimePool();
    virtual ~RkOnnxRuntimePool();

    // Makes up to n sessions (no more than the machine's threads), one permit
    // each. When making a session fails, the ones made so far stay usable and
    // the failure passes to the caller.
    void createSessions(int n);
    // Checks a free session out, or null when none is free.
    Ort::Session* takeSession();
    // Returns a checked-out session; null is ignored.
    void giveBackSession(Ort::Session* session);
    // Runs one job on the calling thread and returns when it is done. Without
    // sessions the job does not run and the parameter stays untouched. A job's
    // failure passes to the caller, with its session and permit given back.
    void sendToSessionPool(RkOnnxRuntimeParameterBase* parameter);
    // Releases every session; later jobs do nothing.
    void deleteSessions();

protected:
    virtual Ort::Session* createSession() const = 0;
    virtual void useOnnxSession(RkOnnxRuntimeParameterBase* parameter) = 0;

private:
    QSet<Ort::Session*> myFree;
    // Standard primitives: thread checkers see their ordering.
    std::counting_semaphore<INT_MAX> myPermits{0};
    std::mutex myMutex;
    std::atomic<int> mySessionCount{0};
    bool myClosed = false;
};
