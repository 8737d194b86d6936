#pragma once

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"

// Option "backgroundjobs": the number of worker threads of the background-job
// manager and of the framework's global thread pool.
class RKCORE_EXPORT RkCommandLineOptionHandlerSetNumberOfBackgroundJobs : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
};
