#include "RkBackgroundJobSet.h"

RkBackgroundJobSet::~RkBackgroundJobSet() = default;

RkResourceIDSet RkBackgroundJobSet::resources() const
{
    RkResourceIDSet all;
    for (const RkBackgroundTask& task : *this)
        all.unite(task.resources());
    return all;
}
