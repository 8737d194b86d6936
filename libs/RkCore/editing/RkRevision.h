#pragma once

#include <QDebug>
#include <QtGlobal>

#include "RkCoreExport.h"

// The change counter of models, scenes and pages; caches compare it to tell whether they are stale.
class RKCORE_EXPORT RkRevision
{
public:
    RkRevision() = default;
    virtual ~RkRevision() = default;
    RkRevision(const RkRevision&) = default;
    RkRevision& operator=(const RkRevision&) = default;

    void increment() { ++myRevision; }
    qint64 value() const { return myRevision; }

    bool operator==(const RkRevision& other) const { return myRevision == other.myRevision; }
    bool operator!=(const RkRevision& other) const { return myRevision != other.myRevision; }

private:
    qint64 myRevision = 0;
};

RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkRevision& revision);
