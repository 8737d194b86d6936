#pragma once

#include "RkBackgroundJob.h"
#include "RkSVGComposition.h"
#include "RkXMLExport.h"

// Builds the renderer of one composition on a worker thread and hands it to
// the renderer cache. Equal jobs are merged by the job manager.
class RKXML_EXPORT RkSVGImageCacheLoadingJob : public RkBackgroundJob
{
public:
    explicit RkSVGImageCacheLoadingJob(const RkSVGComposition& composition);
    ~RkSVGImageCacheLoadingJob() override;

    RkBackgroundJob* clone() const override;
    bool doStuff() const override;
    bool operator==(const RkBackgroundJob& other) const override;
    quint64 hash() const override;

    RkSVGComposition cacheKey() const { return myCacheKey; }

private:
    RkSVGComposition myCacheKey;
};
