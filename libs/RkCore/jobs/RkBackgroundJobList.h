#pragma once

#include <QList>

#include "RkBackgroundTask.h"
#include "RkCoreExport.h"

class RKCORE_EXPORT RkBackgroundJobList : public QList<RkBackgroundTask>
{
public:
    using QList<RkBackgroundTask>::QList;
    RkBackgroundJobList() = default;
    RkBackgroundJobList(const QList<RkBackgroundTask>& other) : QList<RkBackgroundTask>(other) {}
    RkBackgroundJobList(const RkBackgroundJobList&) = default;
    RkBackgroundJobList(RkBackgroundJobList&&) noexcept = default;
    RkBackgroundJobList& operator=(const RkBackgroundJobList&) = default;
    RkBackgroundJobList& operator=(RkBackgroundJobList&&) noexcept = default;
    virtual ~RkBackgroundJobList();

    // The union of the resources of all tasks in the list.
    RkResourceIDSet resources() const;
};
