#pragma once

#include <QStringList>

#include "RkCoreExport.h"
#include "RkDirectoryWorker.h"

// Collects the paths of a folder walk.
class RKCORE_EXPORT RkDirectoryCollectorWorker : public RkDirectoryWorker
{
public:
    void doStuff(const QString& path) override;
    // The collected paths, sorted case-sensitively (the list is sorted in place).
    QStringList results();

private:
    QStringList myResults;
};
