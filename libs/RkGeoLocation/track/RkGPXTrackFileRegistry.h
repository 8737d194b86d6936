#pragma once

#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QRecursiveMutex>

#include "RkGPXTrackFileRegistryKey.h"
#include "RkSingleton.h"

// Which include file holds which track in which project folder, so that an
// unchanged track is never written twice.
class RKGEOLOCATION_EXPORT RkGPXTrackFileRegistry : public QObject, public RkSingleton<RkGPXTrackFileRegistry>
{
    Q_OBJECT
    friend class RkSingleton<RkGPXTrackFileRegistry>;

public:
    void setupInstance() override {}

    QString fileName(const RkGPXTrackFileRegistryKey& key) const;
    void registerFile(const RkGPXTrackFileRegistryKey& key, const QString& name);
    static QFileInfo createFileInfo(const RkGPXTrackFileRegistryKey& key, const QString& name);
    static bool saveTrackInFile(const RkGPXTrackFileRegistryKey& key, const QFileInfo& file);
    // The file assigned to the key, written first when there is none yet.
    // Empty when the file could not be written: nothing is registered then.
    QString createAssignedFile(const RkGPXTrackFileRegistryKey& key);

private:
    RkGPXTrackFileRegistry() = default;

    QRecursiveMutex myMutex;
    QHash<RkGPXTrackFileRegistryKey, QString> myFileNames;
};
