#pragma once

#include <QUuid>
#include <functional>

#include "RkBackgroundJob.h"
#include "RkCoreExport.h"

// A job made of a callable. Every constructed job has an identity of its own;
// its clones share it, so two jobs built from the same callable differ.
class RKCORE_EXPORT RkBackgroundJobGeneric : public RkBackgroundJob
{
public:
    // theFunction must not be empty.
    explicit RkBackgroundJobGeneric(std::function<void()> theFunction,
                                    RkResourceIDSet theResources = RkResourceIDSet());

    RkBackgroundJob* clone() const override;
    RkResourceIDSet resources() const override;
    bool doStuff() const override;
    bool operator==(const RkBackgroundJob& other) const override;
    quint64 hash() const override;

private:
    RkBackgroundJobGeneric(const RkBackgroundJobGeneric&) = default;

    std::function<void()> myFunction;
    RkResourceIDSet myResources;
    QUuid myId;
    quint64 myHash = 0;
};
