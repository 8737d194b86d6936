#include "RkOnnxRuntimePool.h"

#include <QThread>
#include <algorithm>

#include "OrtSession.h"

RkOnnxRuntimePool::RkOnnxRuntimePool() = default;

RkOnnxRuntimePool::~RkOnnxRuntimePool()
{
    deleteSessions();
}

void RkOnnxRuntimePool::createSessions(int n)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    myClosed = false;
    const int wanted = std::min(n, std::max(1, QThread::idealThreadCount()));
    // One permit per session actually made: a permit without a free session
    // behind it would let a job through with nothing to run on.
    for (int i = 0; i < wanted; ++i) {
        myFree.insert(createSession());
        ++mySessionCount;
        myPermits.release();
    }
}

Ort::Session* RkOnnxRuntimePool::takeSession()
{
    const std::lock_guard<std::mutex> lock(myMutex);
    if (myFree.isEmpty())
        return nullptr;
    Ort::Session* session = *myFree.cbegin();
    myFree.erase(myFree.cbegin());
    return session;
}

void RkOnnxRuntimePool::giveBackSession(Ort::Session* session)
{
    if (!session)
        return;
    const std::lock_guard<std::mutex> lock(myMutex);
    if (myClosed) {
        // The pool was emptied while this session was out.
        delete session;
        return;
    }
    myFree.insert(session);
}

void RkOnnxRuntimePool::sendToSessionPool(RkOnnxRuntimeParameterBase* parameter)
{
    if (mySessionCount.load() == 0 || !parameter)
        return;
    myPermits.acquire();
    Ort::Session* session = takeSession();
    if (!session) {
        myPermits.release();
        return;
    }
    parameter->setSession(session);
    // The session and the permit go back also when the job fails.
    struct GiveBack
    {
        RkOnnxRuntimePool& pool;
        Ort::Session* session;
        ~GiveBack()
        {
            pool.giveBackSession(session);
            pool.myPermits.release();
        }
    } giveBack{*this, session};
    useOnnxSession(parameter);
}

void RkOnnxRuntimePool::deleteSessions()
{
    const std::lock_guard<std::mutex> lock(myMutex);
    // The permits of the sessions released here go with them.
    for (qsizetype i = 0; i < myFree.size(); ++i)
        myPermits.try_acquire();
    for (Ort::Session* session : std::as_const(myFree))
        delete session;
    myFree.clear();
    myClosed = true;
    mySessionCount = 0;
}
