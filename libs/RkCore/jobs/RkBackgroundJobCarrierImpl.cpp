#include "RkBackgroundJobCarrierImpl.h"

#include "RkBackgroundJobPartNull.h"

RkBackgroundJobCarrierImpl::RkBackgroundJobCarrierImpl() : myJob(new RkBackgroundJobPartNull) {}

RkBackgroundJobCarrierImpl::RkBackgroundJobCarrierImpl(const RkBackgroundJob& job)
    : myJob(job.clone())
{
}

RkBackgroundJobCarrierImpl::RkBackgroundJobCarrierImpl(const RkBackgroundJobCarrierImpl& other)
    : QSharedData(), myJob(other.myJob->clone())
{
}

RkBackgroundJobCarrierImpl::~RkBackgroundJobCarrierImpl()
{
    delete myJob;
}

RkResourceIDSet RkBackgroundJobCarrierImpl::resources() const
{
    return myJob->resources();
}

bool RkBackgroundJobCarrierImpl::isReady() const
{
    return myJob->isReady();
}

bool RkBackgroundJobCarrierImpl::operator==(const RkBackgroundJobCarrierImpl& other) const
{
    return myJob == other.myJob || *myJob == *other.myJob;
}

bool RkBackgroundJobCarrierImpl::doStuff() const
{
    return myJob->doStuff();
}

quint64 RkBackgroundJobCarrierImpl::hash() const
{
    return myJob->hash();
}
