#include "RkBackgroundJobCarrier.h"

RkBackgroundJobCarrier::RkBackgroundJobCarrier() : d(new RkBackgroundJobCarrierImpl) {}

RkBackgroundJobCarrier::RkBackgroundJobCarrier(const RkBackgroundJob& job)
    : d(new RkBackgroundJobCarrierImpl(job))
{
}

RkBackgroundJobCarrier::~RkBackgroundJobCarrier() = default;

RkResourceIDSet RkBackgroundJobCarrier::resources() const
{
    return d ? d->resources() : RkResourceIDSet();
}

bool RkBackgroundJobCarrier::isReady() const
{
    return d ? d->isReady() : true;
}

bool RkBackgroundJobCarrier::operator==(const RkBackgroundJobCarrier& other) const
{
    if (d == other.d)
        return true;
    return d && other.d && *d == *other.d;
}

bool RkBackgroundJobCarrier::doStuff() const
{
    return d ? d->doStuff() : true;
}

quint64 RkBackgroundJobCarrier::hash() const
{
    return d ? d->hash() : 0;
}
