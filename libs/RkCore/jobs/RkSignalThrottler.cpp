#include "RkSignalThrottler.h"

#include <QCoreApplication>
#include <QThread>

bool RkSignalThrottler::passThru = false;

RkSignalThrottler::RkSignalThrottler(std::function<void()> function, long intervalMs)
    : myFunction(std::move(function))
{
    myTimer.setSingleShot(true);
    myTimer.setInterval(int(intervalMs));
    QObject::connect(&myTimer, &QTimer::timeout, &myTimer, [this] { throttle(); });
}

RkSignalThrottler::~RkSignalThrottler() = default;

void RkSignalThrottler::signalIn()
{
    if (passThru) {
        if (myFunction)
            myFunction();
        return;
    }
    myPending = true;
    throttle();
}

void RkSignalThrottler::throttle()
{
    if (myTimer.isActive() || !myPending)
        return;
    myPending = false;
    if (myFunction)
        myFunction();
    const QCoreApplication* app = QCoreApplication::instance();
    // The timer belongs to the thread that made the throttler; elsewhere every request calls at once.
    if (app && QThread::currentThread() == app->thread())
        myTimer.start();
}

bool RkSignalThrottler::setPassThru(bool on)
{
    const bool previous = passThru;
    passThru = on;
    return previous;
}
