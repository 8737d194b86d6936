#pragma once

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QString>

#include "RkCoreExport.h"
#include "RkSingleton.h"

// The scratch folder in which an order is prepared, and free file names in it.
// By default it is "order" in the program's temporary folder; while an order is
// processed, the order thread points it at that order's own folder.
class RKCORE_EXPORT RkImageDiskHandling : public RkSingleton<RkImageDiskHandling>
{
    friend class RkSingleton<RkImageDiskHandling>;

public:
    void setupInstance() override {}

    void useTempDir(const QDir& folder);
    void resetTempDir();
    // Created on disk if needed; returned also when it cannot be created.
    QDir preparationDirectory();
    // A free name (identifier, counter, lower-cased name) in the preparation
    // directory, reserved for the rest of the process.
    QFileInfo uniqueFileInPreparationDirectory(const QString& fileName);
    QFileInfo uniqueFileInPreparationDirectory(const QFileInfo& file);

private:
    RkImageDiskHandling() = default;

    QMutex myMutex;
    QDir myTempDir;
    bool myUseOwnTempDir = false;
};
