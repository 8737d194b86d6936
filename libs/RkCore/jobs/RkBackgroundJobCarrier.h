#pragma once

#include <QExplicitlySharedDataPointer>

#include "RkBackgroundJobCarrierImpl.h"
#include "RkCoreExport.h"

// Value handle of one job inside a task. Copies share the job; as nobody
// writes through a carrier, the job is never copied for writing.
class RKCORE_EXPORT RkBackgroundJobCarrier
{
public:
    RkBackgroundJobCarrier();
    explicit RkBackgroundJobCarrier(const RkBackgroundJob& job);
    RkBackgroundJobCarrier(const RkBackgroundJobCarrier& other) = default;
    RkBackgroundJobCarrier(RkBackgroundJobCarrier&& other) noexcept = default;
    RkBackgroundJobCarrier& operator=(const RkBackgroundJobCarrier& other) = default;
    RkBackgroundJobCarrier& operator=(RkBackgroundJobCarrier&& other) noexcept = default;
    virtual ~RkBackgroundJobCarrier();
    virtual RkResourceIDSet resources() const;
    virtual bool isReady() const;

    bool operator==(const RkBackgroundJobCarrier& other) const;
    bool operator!=(const RkBackgroundJobCarrier& other) const { return !(*this == other); }
    bool doStuff() const;
    quint64 hash() const;
    bool sharesWith(const RkBackgroundJobCarrier& other) const { return d == other.d; }

private:
    QExplicitlySharedDataPointer<RkBackgroundJobCarrierImpl> d;
};
