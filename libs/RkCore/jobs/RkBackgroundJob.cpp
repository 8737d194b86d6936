#include "RkBackgroundJob.h"

#include "RkBackgroundJobManager.h"
#include "RkBackgroundTask.h"

RkBackgroundJob::~RkBackgroundJob() = default;

RkResourceIDSet RkBackgroundJob::resources() const
{
    return RkResourceIDSet();
}

bool RkBackgroundJob::operator!=(const RkBackgroundJob& other) const
{
    return !(*this == other);
}

bool RkBackgroundJob::isReady() const
{
    return true;
}

void RkBackgroundJob::setJobCanceled() const
{
    RkSingleton<RkBackgroundJobManager>::instance()->setJobCanceled(RkBackgroundTask(*this));
}

bool RkBackgroundJob::isCancelled() const
{
    return RkBackgroundTask(*this).canceled();
}
