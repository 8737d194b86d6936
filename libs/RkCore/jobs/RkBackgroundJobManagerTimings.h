#pragma once

// The waits of the background-job manager. The defaults suit the program;
// tests shorten them. Workers are woken when work arrives or ends, so most of
// these only bound how long a wait may last when nothing happens.
struct RkBackgroundJobManagerTimings
{
    // How long an idle worker waits for work before it looks again.
    int idleWaitMs = 15000;
    // How long a worker waits when work is queued but none of it may run yet
    // (its resources are held, or it is not ready): readiness is looked at
    // this often.
    int blockedRetryMs = 100;
    // How often a caller waiting for immediate work looks again.
    int immediatePollMs = 20;
    // How often waitUntilThereIsNoCancelledJob() looks again.
    int cancelPollMs = 10;
    // How often waitUntilNoJobIsWaitingOrRunning() looks again.
    int drainPollMs = 100;
    // At shut-down, the manager waits shutdownPolls times shutdownPollMs for
    // its workers; a worker still busy after that ends on its own.
    int shutdownPollMs = 100;
    int shutdownPolls = 150;
};
