#pragma once

#include <QString>

#include "RkCoreExport.h"

// Visitor of a folder walk (RkPlatformIndependent::workOnFilesInDirectory):
// doStuff receives each path the walk yields.
class RKCORE_EXPORT RkDirectoryWorker
{
public:
    virtual ~RkDirectoryWorker();
    virtual void doStuff(const QString& path) = 0;
};
