#pragma once

#include <QDir>
#include <QFileInfo>
#include <QFlags>
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QStringList>
#include <atomic>

#include "RkCoreExport.h"
#include "RkSingleton.h"

class QFileSystemWatcher;
class QTimer;

enum RkFileSystemWatcherAttributeBit {
    // Every file found is watched for changes of its content too.
    WatchFiles = 1,
    // The subfolders of an added folder are added as well, recursively.
    WatchSubdirectories = 2,
};
Q_DECLARE_FLAGS(RkFileSystemWatcherAttribute, RkFileSystemWatcherAttributeBit)
Q_DECLARE_OPERATORS_FOR_FLAGS(RkFileSystemWatcherAttribute)

// The process-wide hub for news of changed files: code that changed files
// reports them, watched folders and files report themselves, and every
// listener hears one signal.
class RKCORE_EXPORT RkFileSystemWatcher : public QObject, public RkSingleton<RkFileSystemWatcher>
{
    Q_OBJECT
    friend class RkSingleton<RkFileSystemWatcher>;

public:
    void setupInstance() override {}

    void notifyThatThisFilesHavechanged(const QStringList& paths);
    void addFile(const QString& path, RkFileSystemWatcherAttribute attribute);
    void addFile(const QFileInfo& file, RkFileSystemWatcherAttribute attribute);
    void addFiles(const QStringList& paths, RkFileSystemWatcherAttribute attribute);
    void addDirectory(const QString& path, RkFileSystemWatcherAttribute attribute);
    void addDirectory(const QDir& folder, RkFileSystemWatcherAttribute attribute);
    void addContentOfDirectory(const QString& path, RkFileSystemWatcherAttribute attribute);
    // How long reports are collected before one signal names them all (2000 ms).
    int delayTime() const;
    void setDelayTime(int milliseconds);

Q_SIGNALS:
    void filesChanged(const QStringList& filenames);
    void pleaseStartDelayTimerInForegroundThread();

public Q_SLOTS:
    void updateDirectory(const QString& dirname);
    void emitFilesChanged();
    void startDelayTimer();
    void fileChanged(const QString& thePath);

private:
    RkFileSystemWatcher();
    void configureWatcher();

    QMap<QString, RkFileSystemWatcherAttribute> myWatchedDirectories;
    QStringList myWatchedFiles;
    QFileSystemWatcher* myWatcher = nullptr;
    QTimer* myDelayTimer = nullptr;
    QStringList myPendingFiles;
    QRecursiveMutex myMutex;
    std::atomic<int> myDelayTime{2000};
};
