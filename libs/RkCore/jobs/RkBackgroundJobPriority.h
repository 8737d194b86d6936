#pragma once

// Importance of background work; a larger value is more important. Compared
// as integers. Immediate work is taken at once, and scheduling it waits until
// it has run.
enum RkBackgroundJobPriority : int {
    RkBackgroundJobPriorityLowest = 0,
    RkBackgroundJobPriorityLow = 1,
    RkBackgroundJobPriorityNormal = 2,
    RkBackgroundJobPriorityHigh = 3,
    RkBackgroundJobPriorityImmediate = 4,
};
