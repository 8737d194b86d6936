#pragma once

#include <QRecursiveMutex>
#include <QThread>

#include "RkCoreExport.h"

// Base of the program's long-running dedicated threads. The thread's own code
// polls cancelled() between its steps and reports its outcome with setSuccess;
// the graphical thread can wait for it with waitAndProcessEvents() and keep the
// user interface alive meanwhile.
class RKCORE_EXPORT RkThread : public QThread
{
    Q_OBJECT
public:
    explicit RkThread(QObject* parent = nullptr);
    ~RkThread() override;

    // Keeps processing events until the thread has ended.
    virtual void waitAndProcessEvents();

    bool cancelled() const;
    bool success() const;
    void setSuccess(bool success);

Q_SIGNALS:
    void threadCancelled(bool isCancelled);

public Q_SLOTS:
    // A cancel request is never taken back. The signal goes out on the calling
    // thread while the lock is held; the lock is recursive, so a directly
    // connected receiver may ask cancelled().
    virtual void cancel();

protected:
    void run() override = 0;

private:
    mutable QRecursiveMutex myCancelLock;
    bool myCancelled = false;
    bool mySuccess = false;
};
