#pragma once

#include "RkBackgroundJob.h"
#include "RkCoreExport.h"

// The empty job: does nothing and succeeds.
class RKCORE_EXPORT RkBackgroundJobPartNull : public RkBackgroundJob
{
public:
    RkBackgroundJob* clone() const override;
    bool doStuff() const override;
    bool operator==(const RkBackgroundJob& other) const override;
    quint64 hash() const override;
};
