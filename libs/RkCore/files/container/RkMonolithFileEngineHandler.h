#pragma once

#include <QFileInfo>
#include <QPair>
#include <QString>

#include <memory>

#include "RkCoreExport.h"

// While an object of this class exists, paths inside single-file project
// containers ("<name>.lqfx/Contents/<entry>") are served from the container by the
// framework's file, file-information and directory classes, in every thread.
class RKCORE_EXPORT RkMonolithFileEngineHandler
{
public:
    RkMonolithFileEngineHandler();
    ~RkMonolithFileEngineHandler();
    RkMonolithFileEngineHandler(const RkMonolithFileEngineHandler&) = delete;
    RkMonolithFileEngineHandler& operator=(const RkMonolithFileEngineHandler&) = delete;

    // (container path, entry name); both empty when the path lies in no container. The
    // entry name is empty for the "Contents" folder itself.
    static QPair<QString, QString> splitPathAndFile(const QString& path);
    // Closes every thread's connection to the container.
    static void close(const QFileInfo& fileInfo);
    static void closeAll();
    // Closes all connections and removes the temporary copies of entries.
    static void closeDatabases();
    static void applyAutoVacuum(const QString& path);
    // Containers created after this get full auto-vacuum.
    static void setAutoVacuum(bool on);
    static bool autoVacuum();

private:
    class Registration;
    std::unique_ptr<Registration> myRegistration;
};
