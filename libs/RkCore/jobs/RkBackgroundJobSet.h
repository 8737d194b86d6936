#pragma once

#include <QSet>

#include "RkBackgroundTask.h"
#include "RkCoreExport.h"

class RKCORE_EXPORT RkBackgroundJobSet : public QSet<RkBackgroundTask>
{
public:
    RkBackgroundJobSet() = default;
    RkBackgroundJobSet(std::initializer_list<RkBackgroundTask> tasks) : QSet<RkBackgroundTask>(tasks) {}
    RkBackgroundJobSet(const RkBackgroundJobSet&) = default;
    RkBackgroundJobSet(RkBackgroundJobSet&&) noexcept = default;
    RkBackgroundJobSet& operator=(const RkBackgroundJobSet&) = default;
    RkBackgroundJobSet& operator=(RkBackgroundJobSet&&) noexcept = default;
    virtual ~RkBackgroundJobSet();

    // The union of the resources of all tasks in the set.
    RkResourceIDSet resources() const;
};
