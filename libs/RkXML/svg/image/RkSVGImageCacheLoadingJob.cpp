#include "RkSVGImageCacheLoadingJob.h"

#include <QDebug>
#include <QSvgRenderer>

#include "RkSVGImageRendererCache.h"
#include "RkSVGRendererFactory.h"

RkSVGImageCacheLoadingJob::RkSVGImageCacheLoadingJob(const RkSVGComposition& composition)
    : myCacheKey(composition)
{
}

RkSVGImageCacheLoadingJob::~RkSVGImageCacheLoadingJob() = default;

RkBackgroundJob* RkSVGImageCacheLoadingJob::clone() const
{
    return new RkSVGImageCacheLoadingJob(myCacheKey);
}

bool RkSVGImageCacheLoadingJob::doStuff() const
{
    // The job's own copy: the facts it remembers while compiling stay here.
    const RkSVGComposition key(myCacheKey);
    RkSVGImageRendererCache* cache = RkSVGImageRendererCache::instance();
    const RkSVGImageRendererCache::RendererPointer renderer =
        RkSVGImageRendererCache::adopt(RkSVGRendererFactory::createRenderer(key));
    if (!renderer->isValid()) {
        qWarning().noquote() << "result is not valid. myCacheKey=" + key.debugName();
        return false;
    }
    cache->updateCacheData(myCacheKey, renderer);
    return true;
}

bool RkSVGImageCacheLoadingJob::operator==(const RkBackgroundJob& other) const
{
    const auto* job = dynamic_cast<const RkSVGImageCacheLoadingJob*>(&other);
    return job && job->myCacheKey == myCacheKey;
}

quint64 RkSVGImageCacheLoadingJob::hash() const
{
    return myCacheKey.hashValue();
}
