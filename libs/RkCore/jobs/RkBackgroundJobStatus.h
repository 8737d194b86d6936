#pragma once

// Where a task stands in the background-job manager.
enum class RkBackgroundJobStatus : int {
    Waiting = 0,
    Running = 1,
    // Never scheduled, finished, or taken out of the queue by cancellation.
    Absent = 2,
    // Running, and its cancellation was requested.
    CancelRequested = 3,
};
