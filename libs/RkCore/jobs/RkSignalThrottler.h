#pragma once

#include <QTimer>
#include <functional>

#include "RkCoreExport.h"

// Turns a burst of change notifications into at most one call per interval:
// the first request calls at once, later ones within the interval are folded
// into one call when it runs out.
class RKCORE_EXPORT RkSignalThrottler
{
public:
    RkSignalThrottler(std::function<void()> function, long intervalMs);
    virtual ~RkSignalThrottler();

    void signalIn();
    void throttle();

    // While on, every request calls at once. Returns the previous setting so that it can be restored.
    static bool setPassThru(bool on);

private:
    RkSignalThrottler(const RkSignalThrottler&) = delete;
    RkSignalThrottler& operator=(const RkSignalThrottler&) = delete;

    static bool passThru;

    std::function<void()> myFunction;
    bool myPending = false;
    QTimer myTimer;
};
