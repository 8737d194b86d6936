#pragma once

#include <QSharedData>

#include "RkBackgroundJob.h"
#include "RkCoreExport.h"

// The shared part of a carrier: owns one job, which it never changes.
class RKCORE_EXPORT RkBackgroundJobCarrierImpl : public QSharedData
{
public:
    RkBackgroundJobCarrierImpl();
    explicit RkBackgroundJobCarrierImpl(const RkBackgroundJob& job);
    RkBackgroundJobCarrierImpl(const RkBackgroundJobCarrierImpl& other);
    RkBackgroundJobCarrierImpl& operator=(const RkBackgroundJobCarrierImpl&) = delete;
    virtual ~RkBackgroundJobCarrierImpl();
    virtual RkResourceIDSet resources() const;
    virtual bool isReady() const;

    bool operator==(const RkBackgroundJobCarrierImpl& other) const;
    bool doStuff() const;
    quint64 hash() const;
    const RkBackgroundJob* job() const { return myJob; }

private:
    RkBackgroundJob* myJob;
};
