#include "RkPlatformIndependent.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "RkBasisSettings.h"
#include "RkDirectoryCollectorWorker.h"
#include "RkDirectoryWorker.h"
#include "RkMath.h"
#include "RkPlatformLinux.h"
#include "RkProgressState.h"
#include "RkSimd.h"
#include "RkSimplePerson.h"
#include "RkSimplePersonList.h"
#include "RkVersionConfig.h"
#include "RkXMLLoader.h"

const char* const X32_ARCH = "x32";
const char* const X64_ARCH = "x64";

namespace {

const QRegularExpression& filterEmpty()
{
    static const QRegularExpression expression(QStringLiteral("^.+$"));
    return expression;
}

// The canonical paths of the folders a recursive walk of this thread is inside;
// a symbolic link back into one of them would otherwise recurse without end.
thread_local QSet<QString> theFoldersBeingWalked;

class FolderWalkGuard
{
public:
    explicit FolderWalkGuard(const QString& path)
        : myPath(QFileInfo(path).canonicalFilePath())
    {
        myEntered = !myPath.isEmpty() && !theFoldersBeingWalked.contains(myPath);
        if (myEntered)
            theFoldersBeingWalked.insert(myPath);
    }
    ~FolderWalkGuard()
    {
        if (myEntered)
            theFoldersBeingWalked.remove(myPath);
    }
    bool entered() const { return myEntered; }

private:
    QString myPath;
    bool myEntered = false;
};

bool generationChanged(int generation, int* currentGeneration)
{
    return currentGeneration && std::atomic_ref<int>(*currentGeneration).load() != generation;
}

QList<QScreen*> screens()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return QGuiApplication::screens();
}

} // namespace

RkPlatformIndependent* RkPlatformIndependent::instance()
{
    static std::atomic<RkPlatformIndependent*> myInstance{nullptr};
    static QMutex myInstanceMutex;
    RkPlatformIndependent* current = myInstance.load(std::memory_order_acquire);
    if (!current) {
        QMutexLocker lock(&myInstanceMutex);
        current = myInstance.load(std::memory_order_relaxed);
        if (!current) {
            current = new RkPlatformLinux();
            myInstance.store(current, std::memory_order_release);
        }
    }
    return current;
}

RkPlatformIndependent::RkPlatformIndependent() = default;

RkPlatformIndependent::~RkPlatformIndependent() = default;

void RkPlatformIndependent::warnNotImplemented()
{
    qWarning() << "This method is not implemented on this platform and does nothing.";
}

QString RkPlatformIndependent::osType()
{
    return QStringLiteral("linux");
}

bool RkPlatformIndependent::runProcess(QProcess* process, const QString& program, const QList<QString>& arguments)
{
    QStringList kept;
    for (const QString& argument : arguments) {
        if (filterEmpty().match(argument).hasMatch())
            kept.append(argument);
    }
    bool failedToStart = false;
    const QMetaObject::Connection watch =
        QObject::connect(process, &QProcess::errorOccurred, [&failedToStart](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                failedToStart = true;
        });
    process->start(program, kept, QIODevice::ReadWrite);
    for (;;) {
        const bool finished = process->waitForFinished(40);
        QCoreApplication::processEvents();
        if (finished || failedToStart || process->state() == QProcess::NotRunning)
            break;
    }
    QObject::disconnect(watch);
    if (failedToStart)
        return false;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

void RkPlatformIndependent::configureHighDpiScaling() {}

void RkPlatformIndependent::sleepAndDoNotProcessEvents(unsigned int milliseconds) const
{
    msleep(milliseconds);
}

void RkPlatformIndependent::sleepAndProcessEvents(int milliseconds) const
{
    QElapsedTimer timer;
    timer.start();
    do {
        qint64 remaining = std::max<qint64>(0, milliseconds - timer.elapsed());
        msleep(static_cast<unsigned int>(remaining / 10));
        remaining = std::max<qint64>(0, milliseconds - timer.elapsed());
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(remaining));
    } while (timer.elapsed() <= milliseconds);
}

void RkPlatformIndependent::setupPluginPaths(const QString&) {}
void RkPlatformIndependent::securityScopedResourceStart(const QUrl&) {}
void RkPlatformIndependent::securityScopedResourceStop(const QUrl&) {}
void RkPlatformIndependent::securityScopedResourceCreate(const QUrl&) {}
void RkPlatformIndependent::securityScopedResourceRemove(const QUrl&) {}
void RkPlatformIndependent::deleteCookies(const QUrl&) {}

QString RkPlatformIndependent::buildType() const
{
    if (runningInSandbox())
        return QStringLiteral("Release Sandboxed");
    return QStringLiteral("Release");
}

bool RkPlatformIndependent::runProgram(const QString&, const QList<QString>&, const QString&) const
{
    warnNotImplemented();
    return false;
}

bool RkPlatformIndependent::runProgramAsAdmin(const QString&, const QList<QString>&, const QString&) const
{
    warnNotImplemented();
    return false;
}

bool RkPlatformIndependent::runProcessDetached(const QString&, const QList<QString>&) const
{
    warnNotImplemented();
    return false;
}

QString RkPlatformIndependent::getSpecialFolderStorageLocation(RkSpecialFolderItem item) const
{
    switch (item) {
    case SFIComputer:
        return QStringLiteral("/");
    case SFIUserHome:
        return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    case SFIUserDesktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case SFIUserPictures:
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    case SFIUserMovies:
        return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    case SFIDropbox:
        return dropboxLocation();
    case SFIUserDownloads:
        return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    case SFIUserDocuments:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    return QString();
}

QString RkPlatformIndependent::getSpecialFolderDisplayName(RkSpecialFolderItem item) const
{
    switch (item) {
    case SFIComputer:
        return tr("Computer");
    case SFIUserHome:
        return QStandardPaths::displayName(QStandardPaths::HomeLocation);
    case SFIUserDesktop:
        return QStandardPaths::displayName(QStandardPaths::DesktopLocation);
    case SFIUserPictures:
        return QStandardPaths::displayName(QStandardPaths::PicturesLocation);
    case SFIUserMovies:
        return QStandardPaths::displayName(QStandardPaths::MoviesLocation);
    case SFIDropbox:
        return tr("Dropbox");
    case SFIUserDownloads:
        return QStandardPaths::displayName(QStandardPaths::DownloadLocation);
    case SFIUserDocuments:
        return QString();
    }
    return QString();
}

QList<RkSpecialFolderItem> RkPlatformIndependent::specialFolders() const
{
    QList<RkSpecialFolderItem> result;
    for (RkSpecialFolderItem item : suggestedSpecialFolders()) {
        if (QFileInfo(getSpecialFolderStorageLocation(item)).isDir())
            result.append(item);
    }
    if (removeSFIUserHomeIfSFIUserPicturesExists() && result.contains(SFIUserPictures))
        result.removeAll(SFIUserHome);
    return result;
}

QString RkPlatformIndependent::homeDirPath() const
{
    return getSpecialFolderStorageLocation(SFIUserHome);
}

QString RkPlatformIndependent::desktopPath() const
{
    return getSpecialFolderStorageLocation(SFIUserDesktop);
}

QString RkPlatformIndependent::dropboxPath() const
{
    return getSpecialFolderStorageLocation(SFIDropbox);
}

QDir RkPlatformIndependent::groupContainerPath() const
{
    return appData();
}

QStringList RkPlatformIndependent::unremovableDirs() const
{
    return {desktopPath(), homeDirPath()};
}

void RkPlatformIndependent::workOnFilesInDirectory(RkDirectoryWorker& worker, const QDir& dir,
                                                   const QList<QString>& nameFilters, bool recursive,
                                                   bool fileNamesOnly, int generation, int* currentGeneration,
                                                   bool withFolders) const
{
    const QDir::Filters filters = withFolders ? (QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot) : QDir::Files;
    QDirIterator it(dir.absolutePath(), nameFilters, filters,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        if (generationChanged(generation, currentGeneration))
            return;
        QString text = it.next();
        if (fileNamesOnly)
            text = it.fileName();
        if (withFolders && text.contains(QLatin1String(".app/")))
            continue;
        worker.doStuff(text);
    }
}

bool RkPlatformIndependent::hasReadWriteAccess(const QDir& dir) const
{
    const QFileInfo info(dir.absolutePath());
    return info.isWritable() && info.isReadable();
}

bool RkPlatformIndependent::hasReadAccess(const QDir& dir) const
{
    return QFileInfo(dir.absolutePath()).isReadable();
}

qint64 RkPlatformIndependent::usedMemory() const
{
    return 0;
}

qint64 RkPlatformIndependent::usedMemoryInMB() const
{
    return usedMemory() / 1048576;
}

QString RkPlatformIndependent::OSVersion() const
{
    return QStringLiteral("unknown");
}

QString RkPlatformIndependent::processorName() const
{
    return QStringLiteral("unknown");
}

QString RkPlatformIndependent::processorFeatures() const
{
    return rkCPUFeaturesList().join(QLatin1Char(' '));
}

int RkPlatformIndependent::processorSpeed() const
{
    return 1;
}

QString RkPlatformIndependent::machineFootprint() const
{
    static const QString validChars =
        QStringLiteral("ABCDEFGHIJKMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-_.@");
    const QString raw = QStringLiteral("%1@%2@%3@%4")
                            .arg(processorName())
                            .arg(processorSpeed())
                            .arg(memoryPhysicalKbTotal())
                            .arg(OSVersion());
    QString footprint;
    footprint.reserve(raw.size());
    for (const QChar c : raw)
        footprint.append(validChars.contains(c, Qt::CaseSensitive) ? c : QChar(u'_'));
    return footprint;
}

QString RkPlatformIndependent::screenResolutions() const
{
    struct Entry
    {
        QScreen* screen;
        qint64 devicePixels;
    };
    QList<Entry> entries;
    for (QScreen* screen : screens()) {
        const double ratio = screen->devicePixelRatio();
        const qint64 pixels = qint64(qRound(screen->size().width() * ratio)) * qRound(screen->size().height() * ratio);
        entries.append({screen, pixels});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.devicePixels < b.devicePixels; });
    QString result;
    for (const Entry& entry : entries) {
        const QSizeF physical = entry.screen->physicalSize();
        const int width = qRound(physical.width());
        const int height = qRound(physical.height());
        double diagonal = 0.0;
        if (width >= 0 && height >= 0)
            diagonal = RkMath::meter2inch(std::sqrt(double(width) * width + double(height) * height) / 1000.0);
        const QSize size = entry.screen->size();
        const double ratio = entry.screen->devicePixelRatio();
        if (ratio == 1.0) {
            result += QStringLiteral("[%1x%2;%3\"]").arg(size.width()).arg(size.height()).arg(diagonal, 0, 'f', 1);
        } else {
            result += QStringLiteral("[%1x%2x%3;%4\"]")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(QString::number(ratio))
                          .arg(diagonal, 0, 'f', 1);
        }
    }
    return result;
}

QString RkPlatformIndependent::deviceName() const
{
    return QStringLiteral("Generic PC");
}

QString RkPlatformIndependent::computerName() const
{
    return QStringLiteral("%1 - %2").arg(OSVersion(), deviceName());
}

QString RkPlatformIndependent::modelName() const
{
    return QString();
}

QString RkPlatformIndependent::displayComputerName() const
{
    if (!modelName().isEmpty())
        return QStringLiteral("%1 (%2)").arg(modelName(), computerName());
    return computerName();
}

double RkPlatformIndependent::actualSystemDevicePixelRatio(QWidget*) const
{
    return 1.0;
}

QDir RkPlatformIndependent::programData() const
{
    return appData();
}

void RkPlatformIndependent::registerControl(const QString&) {}

bool RkPlatformIndependent::setFileAccessRightsForEverybody(const QFileInfo&) const
{
    return false;
}

void RkPlatformIndependent::setFileAccessRightsForAllInDirectory(const QDir& dir)
{
    const FolderWalkGuard guard(dir.absolutePath());
    if (!guard.entered())
        return;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        setFileAccessRightsForEverybody(entry);
        if (entry.isDir())
            setFileAccessRightsForAllInDirectory(QDir(entry.absoluteFilePath()));
    }
}

QHash<QString, QString> RkPlatformIndependent::systemInfoHash() const
{
    QHash<QString, QString> info = initialiZeSystemInfoHashWithOSSpecificExtra();
    info.insert(QStringLiteral("osversion"), OSVersion());
    info.insert(QStringLiteral("osversionid"), OSVersionID());
    info.insert(QStringLiteral("ram_total"), QString::number(memoryPhysicalKbTotal() / 1024));
    info.insert(QStringLiteral("ram_free"), QString::number(memoryPhysicalKbAvailable() / 1024));
    info.insert(QStringLiteral("is64BitOS"), OSArch());
    info.insert(QStringLiteral("is64BitApplication"), QString::fromLatin1(X64_ARCH));
    info.insert(QStringLiteral("swap_total"), QString::number(memoryPageFileKbTotal() / 1024));
    info.insert(QStringLiteral("swap_free"), QString::number(memoryPageFileKbAvailable() / 1024));
    info.insert(QStringLiteral("processor_name"), processorName());
    info.insert(QStringLiteral("processor_speed"), QString::number(processorSpeed()));
    info.insert(QStringLiteral("processor_cores"), QString::number(numberOfCores()));
    info.insert(QStringLiteral("available_discspace"), QString::number(diskSpaceAvailableMB(QDir(QDir::homePath()))));
    info.insert(QStringLiteral("screenresolutions"), screenResolutions());
    info.insert(QStringLiteral("modelname"), modelName());
    info.insert(QStringLiteral("devicename"), deviceName());
    if (systemSupportsDarkMode())
        info.insert(QStringLiteral("darkmode"), systemRunsInDarkMode() ? QStringLiteral("on") : QStringLiteral("off"));
    const QString scaling = accessiblityFontScaling();
    if (!scaling.isEmpty())
        info.insert(QStringLiteral("tectscaleing"), scaling);
    return info;
}

QHash<QString, QString> RkPlatformIndependent::initialiZeSystemInfoHashWithOSSpecificExtra() const
{
    return {};
}

bool RkPlatformIndependent::sufficientScreenWidth(int width) const
{
    int largest = 0;
    for (QScreen* screen : screens())
        largest = std::max(largest, screen->size().width());
    return largest >= width;
}

bool RkPlatformIndependent::sufficientScreenHeight(int height) const
{
    int largest = 0;
    for (QScreen* screen : screens())
        largest = std::max(largest, screen->size().height());
    return largest >= height;
}

bool RkPlatformIndependent::appTranslocationIsActive() const
{
    return false;
}

void RkPlatformIndependent::showNoReadWriteAccessMessage(const QDir& dir) const
{
    const QString text = tr("Keine Zugriffsrechte auf das Verzeichnis: '%1' zum Lesen / Schreiben von Dateien !")
                             .arg(dir.absolutePath());
    qWarning() << text;
    QMessageBox::critical(nullptr, tr("Achtung"), text, QMessageBox::Ok);
}

QString RkPlatformIndependent::systemDescriptionString() const
{
    QStringList parts;
    parts << OSVersion() << OSVersionID() << OSArch() << applicationArch() << screenResolutions()
          << QStringLiteral("%1MB").arg(memoryPhysicalKbTotal() / 1024)
          << QStringLiteral("%1MB").arg(diskSpaceAvailableMB(QDir(QDir::homePath())))
          << QStringLiteral("%1x").arg(numberOfCores()) << QStringLiteral("%2Mhz").arg(processorSpeed())
          << processorName();
    if (systemSupportsDarkMode())
        parts << QStringLiteral("Darkmode: %1").arg(systemRunsInDarkMode() ? QStringLiteral("on") : QStringLiteral("off"));
    const QString scaling = accessiblityFontScaling();
    if (!scaling.isEmpty())
        parts << scaling;
    return parts.join(u'|');
}

bool RkPlatformIndependent::is64BitOS() const
{
    return true;
}

bool RkPlatformIndependent::moveToTrash(const QFileInfo& file) const
{
    return QFile::moveToTrash(file.absoluteFilePath());
}

bool RkPlatformIndependent::canShowInFinder() const
{
    return false;
}

void RkPlatformIndependent::showFilesInFinder(const QList<QFileInfo>&) const {}
void RkPlatformIndependent::startDownLoadFromCloudService(const QString&) const {}

QList<QFileInfo> RkPlatformIndependent::getListOfOffLoadedFiles(const QDir&) const
{
    return {};
}

QString RkPlatformIndependent::offLoadedNameCandidate(const QString& path) const
{
    return path;
}

bool RkPlatformIndependent::isOffLoaded(const QString&) const
{
    return false;
}

qint64 RkPlatformIndependent::trueFileSizeWhenOffloaded(const QString&) const
{
    return 0;
}

void RkPlatformIndependent::downLoadFromCloudServiceIfNecessary(const QString&) const {}

qint64 RkPlatformIndependent::calculateFolderSize(const QString& path) const
{
    const FolderWalkGuard guard(path);
    if (!guard.entered())
        return 0;
    const QDir dir(path);
    qint64 size = 0;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        size += file.size();
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        size += calculateFolderSize(path + u'/' + sub);
    return size;
}

QString RkPlatformIndependent::injectedAffiliateID() const
{
    return QString();
}

bool RkPlatformIndependent::isNotInCorrectApplicationPath() const
{
    return false;
}

bool RkPlatformIndependent::appHasBeenTaggedToMoveItself() const
{
    return false;
}

QString RkPlatformIndependent::appTargetToMoveItself() const
{
    return QString();
}

void RkPlatformIndependent::unTagAppTargetToMoveItself() const {}

bool RkPlatformIndependent::moveToCorrectApplicationPath(QString) const
{
    return false;
}

bool RkPlatformIndependent::anotherVersionOfThisAppExistsInApplicationsDirectory() const
{
    return false;
}

void RkPlatformIndependent::normalizeCrashLogFileNames() const {}

QList<QFileInfo> RkPlatformIndependent::removeRedundantCrashLogs(const QList<QFileInfo>& logs) const
{
    return logs;
}

QDir RkPlatformIndependent::crashLogDirectory() const
{
    return QDir(RkBasisSettings::instance()->temporaryDirectory());
}

bool RkPlatformIndependent::crashDumpCreationActive() const
{
    return true;
}

QDir RkPlatformIndependent::findDirectoryForIdentfier(const QDir& dir, const QString& identifier) const
{
    const QList<QFileInfo> candidates = orphanedLQFDirectoryCandidates(identifier) + orphanedLQFDirectoryCandidates(dir);
    for (const QFileInfo& candidate : candidates) {
        const QDomElement root = RkXMLLoader::loadDocumentElement(candidate);
        if (root.attribute(QStringLiteral("folderID")) == identifier
            || root.attribute(QStringLiteral("identifier")) == identifier)
            return candidate.absoluteDir();
    }
    return QDir(QStringLiteral("this/does/hopefully/not/exist/and/is/supposed/not/to/get/accessed"));
}

void RkPlatformIndependent::applicationProgressUpdate(const RkProgressState&, QWindow*) {}

QString RkPlatformIndependent::tesselCrashLogFilePath() const
{
    const QString name = QStringLiteral("tessel_%1_%2.tqv")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")),
                                  RkVersionConfig::instance()->gitCommitStringShort());
    return crashLogDirectory().absoluteFilePath(name);
}

void RkPlatformIndependent::applicationProgressUpdate(int currentStep, int totalSteps, const QString& label,
                                                      QWindow* window)
{
    applicationProgressUpdate(RkProgressState(totalSteps, currentStep, label), window);
}
void RkPlatformIndependent::applicationProgressPause(const QString&, QWindow*) {}
void RkPlatformIndependent::applicationProgressStop(const QString&, QWindow*) {}
void RkPlatformIndependent::applicationProgressIndeterminate(const QString&, QWindow*) {}
void RkPlatformIndependent::applicationProgressEnd(QWindow*) {}

QString RkPlatformIndependent::getDriveName(const QFileInfo& file) const
{
    return file.absoluteFilePath();
}

QIcon RkPlatformIndependent::getDriveIcon(const QFileInfo&) const
{
    return QIcon();
}

bool RkPlatformIndependent::canCloneMySelf() const
{
    return false;
}

bool RkPlatformIndependent::cloneMyself() const
{
    return false;
}

QString RkPlatformIndependent::getLocalizedName(const QString& path) const
{
    return QFileInfo(path).baseName();
}

void RkPlatformIndependent::printBacktrace() const {}

bool RkPlatformIndependent::ignoreBundledCertificates() const
{
    return false;
}

void RkPlatformIndependent::setApplicationInstanceSpecficInformation(const QString&, const QString&) const {}

QString RkPlatformIndependent::getApplicationInstanceSpecficInformation(const QString&) const
{
    return QString();
}

QString RkPlatformIndependent::applicationBaseName() const
{
    if (!QCoreApplication::instance())
        return QString();
    return QFileInfo(QCoreApplication::arguments().value(0)).baseName();
}

void RkPlatformIndependent::setIconForFile(const QFileInfo&, const QImage&) const {}

bool RkPlatformIndependent::runningInSandbox() const
{
    return false;
}

bool RkPlatformIndependent::signInWithAppleStoreAPIPossible() const
{
    return false;
}

bool RkPlatformIndependent::builtForSandbox() const
{
    return false;
}

bool RkPlatformIndependent::usePackageFiles() const
{
    return false;
}

int RkPlatformIndependent::numberOfCurrentlyRunningClients() const
{
    return -1;
}

bool RkPlatformIndependent::isProcessRunning(const int&) const
{
    return false;
}

bool RkPlatformIndependent::isClientRunning(const int&) const
{
    return false;
}

QList<QFileInfo> RkPlatformIndependent::orphanedLQFDirectoryCandidates(const QString&) const
{
    return {};
}

QList<QFileInfo> RkPlatformIndependent::orphanedLQFDirectoryCandidates(const QDir& dir) const
{
    QList<QFileInfo> candidates;
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Dirs)) {
        for (const char* name : {"/identifier.xml", "/folderid.xml"}) {
            const QFileInfo file(entry.absoluteFilePath() + QLatin1String(name));
            if (file.exists() && file.isFile())
                candidates.append(file);
        }
    }
    return candidates;
}

bool RkPlatformIndependent::systemRunsInDarkMode() const
{
    return false;
}

bool RkPlatformIndependent::systemSupportsDarkMode() const
{
    return false;
}

bool RkPlatformIndependent::hideThisProcessFromSystemDock() const
{
    return false;
}

bool RkPlatformIndependent::showThisProcessInSystemDock() const
{
    return false;
}

bool RkPlatformIndependent::makeProcessAccessory() const
{
    return false;
}

void RkPlatformIndependent::activateApp() const {}
void RkPlatformIndependent::setIdleProcessPriority() const {}

bool RkPlatformIndependent::doNotDisturb() const
{
    return false;
}

bool RkPlatformIndependent::isMacAppStore() const
{
    return false;
}

QString RkPlatformIndependent::ffProbeExecutable() const
{
    return applicationDirPath() + QStringLiteral("/ffprobe");
}

QString RkPlatformIndependent::ffmpgExecutable() const
{
    if (!QCoreApplication::instance())
        return QString();
    return applicationDirPath() + QStringLiteral("/ffmpeg");
}

RkSimplePerson RkPlatformIndependent::addressBookOwner() const
{
    return RkSimplePerson();
}

RkSimplePersonList RkPlatformIndependent::systemContactsList(bool) const
{
    return RkSimplePersonList();
}

void RkPlatformIndependent::setPreviewForExternalApplication(const QImage&, const QString&) const {}

bool RkPlatformIndependent::systemSupportsToastMessages() const
{
    return false;
}

void RkPlatformIndependent::applyAutoStartServiceSettings(bool) const {}

bool RkPlatformIndependent::writeRozaVodeRuvevurScript() const
{
    return false;
}

bool RkPlatformIndependent::hyphenationAvailable() const
{
    return false;
}

QString RkPlatformIndependent::softHyphenate(const QString& text) const
{
    return text;
}

QStringList RkPlatformIndependent::useFastSystemForProjectFiles() const
{
    return {};
}

QString RkPlatformIndependent::wifiSsid(const QString&) const
{
    return QString();
}

bool RkPlatformIndependent::saveCredentials(const QString&, const QString&) const
{
    return false;
}

bool RkPlatformIndependent::clearCredentials()
{
    return false;
}

QPair<QString, QString> RkPlatformIndependent::loadCredentials() const
{
    return {};
}

QString RkPlatformIndependent::accessiblityFontScaling() const
{
    return QString();
}

bool RkPlatformIndependent::macAutoBookStartUpFileIsMissing() const
{
    return false;
}

int RkPlatformIndependent::rozaVodeRuvevurIsRunning() const
{
    return -1;
}

qint64 RkPlatformIndependent::diskSpaceAvailableMB(const QDir& dir) const
{
    return diskSpaceAvailable(dir) / 1048576;
}

QString RkPlatformIndependent::OSArch() const
{
    return QString::fromLatin1(is64BitOS() ? X64_ARCH : X32_ARCH);
}

QString RkPlatformIndependent::applicationArch() const
{
    return QString::fromLatin1(X64_ARCH);
}

QString RkPlatformIndependent::applicationDirPath() const
{
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath();
}

void RkPlatformIndependent::dumpSystemInfo() const
{
    const QString home = QDir::home().absolutePath();
    const QStringList lines{
        QStringLiteral("\nSystem Information: "),
        QStringLiteral("+OSVersion       : %1").arg(OSVersion()),
        QStringLiteral("+RAM total       : %1 MB").arg(memoryPhysicalKbTotal() / 1024),
        QStringLiteral("+RAM free        : %1 MB").arg(memoryPhysicalKbAvailable() / 1024),
        QStringLiteral("+SWAP total      : %1 MB").arg(memoryPageFileKbTotal() / 1024),
        QStringLiteral("+SWAP free       : %1 MB").arg(memoryPageFileKbAvailable() / 1024),
        QStringLiteral("+Processor Name  : %1").arg(processorName()),
        QStringLiteral("+Processor Speed : %1 MHz").arg(processorSpeed()),
        QStringLiteral("+Processor Cores : %1").arg(numberOfCores()),
        QStringLiteral("+Available Disk Space on home directory %1 is %2 MB").arg(home).arg(diskSpaceAvailableMB(QDir(home))),
        systemDescriptionString(),
    };
    qInfo() << lines.join(u'\n');
}

QString RkPlatformIndependent::dropboxLocation() const
{
    QString result;
    const QFileInfo configuration = possibleLocationOfDropboxConfiguration();
    if (!configuration.exists())
        return result;
    QFile file(configuration.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    while (!file.atEnd()) {
        const QByteArray decoded = QByteArray::fromBase64(file.readLine());
        const int zero = decoded.indexOf('\0');
        const QString path = QString::fromUtf8(zero < 0 ? decoded : decoded.left(zero));
        const QDir candidate(path);
        if (!path.isEmpty() && candidate.exists())
            result = candidate.absolutePath();
    }
    return result;
}

bool RkPlatformIndependent::isDropBoxAvailable() const
{
    const QString location = dropboxLocation();
    return !location.isEmpty() && QFileInfo::exists(location);
}

QStringList RkPlatformIndependent::getFilesInDirectory(const QDir& dir, const QList<QString>& nameFilters,
                                                       bool recursive, bool fileNamesOnly, int generation,
                                                       int* currentGeneration) const
{
    RkDirectoryCollectorWorker collector;
    workOnFilesInDirectory(collector, dir, nameFilters, recursive, fileNamesOnly, generation, currentGeneration, false);
    return collector.results();
}

QList<QRegularExpression> RkPlatformIndependent::wildCards2regularExpressions(const QList<QString>& wildCards) const
{
    QList<QRegularExpression> expressions;
    for (QString pattern : wildCards) {
        pattern.replace(QLatin1String("."), QLatin1String("\\."));
        pattern.replace(QLatin1String("*"), QLatin1String(".*"));
        pattern.append(u'$');
        expressions.append(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
    }
    return expressions;
}

bool RkPlatformIndependent::isWritableFileName(const QFileInfo& file) const
{
    if (file.exists())
        return file.isWritable();
    QFile probe(file.absoluteFilePath());
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    return probe.remove();
}

QString RkPlatformIndependent::ffprobe(const QFileInfo& file, const QList<QString>& options) const
{
    QString result;
    const QString executable = ffProbeExecutable();
    if (QFileInfo::exists(executable)) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(executable, QStringList{file.absoluteFilePath()} + options, QIODevice::ReadWrite);
        if (process.waitForStarted(30000)) {
            while (process.waitForReadyRead(30000))
                result += QString::fromUtf8(process.readAll());
            process.waitForFinished(30000);
            result += QString::fromUtf8(process.readAll());
            if (process.exitStatus() == QProcess::NormalExit)
                return result;
        }
    }
    qDebug() << "ffprobe failed";
    return result;
}

void RkPlatformIndependent::startBrowser(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        Q_EMIT linkCouldNotBeOpened(url.toString());
}

void RkPlatformIndependent::startBrowserFromString(const QString& url)
{
    const QUrl target = url.startsWith(QLatin1String("http")) ? QUrl(url, QUrl::TolerantMode) : QUrl::fromLocalFile(url);
    startBrowser(target);
}

void RkPlatformIndependent::forbidComputerToSleep(bool) {}

void RkPlatformIndependent::allowComputerToSleep() {}
