#pragma once

#include "RkTesselExport.h"

namespace Ort {

enum class ExecutionMode { Sequential, Parallel };

// How a session runs its model. Kept with the session; OpenCV's module
// optimises every graph fully and chooses its own threads.
class RKTESSEL_EXPORT SessionOptions
{
public:
    SessionOptions& SetGraphOptimizationLevel(int level) { myOptimizationLevel = level; return *this; }
    SessionOptions& SetExecutionMode(ExecutionMode mode) { myMode = mode; return *this; }
    SessionOptions& SetIntraOpNumThreads(int threads) { myIntraOpThreads = threads; return *this; }
    SessionOptions& SetInterOpNumThreads(int threads) { myInterOpThreads = threads; return *this; }

    int graphOptimizationLevel() const { return myOptimizationLevel; }
    ExecutionMode executionMode() const { return myMode; }
    int intraOpThreads() const { return myIntraOpThreads; }
    int interOpThreads() const { return myInterOpThreads; }

private:
    int myOptimizationLevel = 0;
    ExecutionMode myMode = ExecutionMode::Sequential;
    int myIntraOpThreads = 0;
    int myInterOpThreads = 0;
};

} // namespace Ort
