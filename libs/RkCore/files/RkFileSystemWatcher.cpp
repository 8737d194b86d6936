#include "RkFileSystemWatcher.h"

#include <QDebug>
#include <QFileSystemWatcher>
#include <QMutexLocker>
#include <QTimer>
#include <algorithm>

#include "RkBasisSettings.h"

RkFileSystemWatcher::RkFileSystemWatcher() : QObject(nullptr)
{
    qInfo() << "Creating...";
    myDelayTimer = new QTimer(this);
    myDelayTimer->setSingleShot(true);
    connect(myDelayTimer, &QTimer::timeout, this, &RkFileSystemWatcher::emitFilesChanged, Qt::DirectConnection);
    configureWatcher();
    connect(this, &RkFileSystemWatcher::pleaseStartDelayTimerInForegroundThread, this,
            &RkFileSystemWatcher::startDelayTimer, Qt::QueuedConnection);
    qInfo() << "Created.";
}

void RkFileSystemWatcher::configureWatcher()
{
    // Lives as long as the process, like the watcher itself.
    myWatcher = new QFileSystemWatcher;
    connect(myWatcher, &QFileSystemWatcher::directoryChanged, this, &RkFileSystemWatcher::updateDirectory);
    connect(myWatcher, &QFileSystemWatcher::fileChanged, this, &RkFileSystemWatcher::fileChanged);
}

int RkFileSystemWatcher::delayTime() const
{
    return myDelayTime.load();
}

void RkFileSystemWatcher::setDelayTime(int milliseconds)
{
    myDelayTime.store(std::max(0, milliseconds));
}

void RkFileSystemWatcher::fileChanged(const QString& thePath)
{
    // Held through the emission, so reports of other threads wait until the
    // listeners have returned.
    QMutexLocker locker(&myMutex);
    if (myPendingFiles.contains(thePath, Qt::CaseSensitive))
        return;
    myPendingFiles.append(thePath);
    // The automatic price update collects its changes and announces them at once.
    if (!RkBasisSettings::instance()->runsInPriceUpdateMode())
        emitFilesChanged();
}

void RkFileSystemWatcher::notifyThatThisFilesHavechanged(const QStringList& paths)
{
    for (const QString& path : paths)
        fileChanged(path);
}

void RkFileSystemWatcher::emitFilesChanged()
{
    QStringList changed;
    {
        QMutexLocker locker(&myMutex);
        changed.swap(myPendingFiles);
    }
    emit filesChanged(changed);
}

void RkFileSystemWatcher::startDelayTimer()
{
    myDelayTimer->start(delayTime());
}

void RkFileSystemWatcher::addFile(const QString& path, RkFileSystemWatcherAttribute attribute)
{
    if (myWatchedFiles.contains(path))
        return;
    myWatchedFiles.append(path);
    if (attribute.testFlag(WatchFiles))
        myWatcher->addPath(path);
    fileChanged(path);
}

void RkFileSystemWatcher::addFile(const QFileInfo& file, RkFileSystemWatcherAttribute attribute)
{
    addFile(file.absoluteFilePath(), attribute);
}

void RkFileSystemWatcher::addFiles(const QStringList& paths, RkFileSystemWatcherAttribute attribute)
{
    for (const QString& path : paths)
        addFile(path, attribute);
}

void RkFileSystemWatcher::addDirectory(const QString& path, RkFileSystemWatcherAttribute attribute)
{
    if (myWatchedDirectories.contains(path))
        return;
    myWatchedDirectories.insert(path, attribute);
    myWatcher->addPath(path);
    addContentOfDirectory(path, attribute);
}

void RkFileSystemWatcher::addDirectory(const QDir& folder, RkFileSystemWatcherAttribute attribute)
{
    addDirectory(folder.absolutePath(), attribute);
}

void RkFileSystemWatcher::addContentOfDirectory(const QString& path, RkFileSystemWatcherAttribute attribute)
{
    const QDir folder(path);
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& file : files)
        addFile(file.absoluteFilePath(), attribute);
    if (!attribute.testFlag(WatchSubdirectories))
        return;
    const QFileInfoList subfolders =
        folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& sub : subfolders)
        addDirectory(sub.absoluteFilePath(), attribute);
}

void RkFileSystemWatcher::updateDirectory(const QString& dirname)
{
    const auto it = myWatchedDirectories.constFind(dirname);
    if (it == myWatchedDirectories.constEnd())
        return;
    addContentOfDirectory(dirname, it.value());
}
