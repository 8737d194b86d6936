#include "RkBackgroundJobList.h"

RkBackgroundJobList::~RkBackgroundJobList() = default;

RkResourceIDSet RkBackgroundJobList::resources() const
{
    RkResourceIDSet all;
    for (const RkBackgroundTask& task : *this)
        all.unite(task.resources());
    return all;
}
