#pragma once

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "RkCoreExport.h"

class QProcess;
class QWidget;
class QWindow;
class RkDirectoryWorker;
class RkProgressState;
class RkSimplePerson;
class RkSimplePersonList;

// The special folders offered as photo sources and default search places.
enum RkSpecialFolderItem {
    SFIComputer = 0,
    SFIUserHome = 1,
    SFIUserDesktop = 2,
    SFIUserPictures = 4,
    SFIUserMovies = 8,
    SFIDropbox = 16,
    SFIUserDownloads = 64,
    SFIUserDocuments = 128,
};

extern RKCORE_EXPORT const char* const X32_ARCH;
extern RKCORE_EXPORT const char* const X64_ARCH;

// The program's platform layer: every operating-system service (special folders,
// child processes, system facts, disk space, permissions, the desktop's opener,
// crash logs) is asked of the one object that instance() hands out. This class
// implements the platform-neutral operations and harmless defaults; the platform
// classes override what their platform offers. Failures come back as -1, an empty
// text or false.
class RKCORE_EXPORT RkPlatformIndependent : public QObject
{
    Q_OBJECT
public:
    // The one platform object of the process, created on the first call and never deleted.
    static RkPlatformIndependent* instance();
    static QString osType();
    // Runs the program on the caller's process object until it ends, processing the
    // calling thread's events meanwhile. Empty arguments are dropped. True for a
    // normal exit with code 0.
    static bool runProcess(QProcess* process, const QString& program, const QList<QString>& arguments);

    ~RkPlatformIndependent() override;

    virtual void configureHighDpiScaling();
    virtual void sleepAndDoNotProcessEvents(unsigned int milliseconds) const;
    virtual void msleep(unsigned int milliseconds) const = 0;
    virtual void sleepAndProcessEvents(int milliseconds) const;
    virtual int numberOfCores() const = 0;
    virtual void setupPluginPaths(const QString& path);
    virtual void securityScopedResourceStart(const QUrl& url);
    virtual void securityScopedResourceStop(const QUrl& url);
    virtual void securityScopedResourceCreate(const QUrl& url);
    virtual void securityScopedResourceRemove(const QUrl& url);
    virtual void deleteCookies(const QUrl& url);
    virtual QString buildType() const;
    virtual bool runProgram(const QString& program, const QList<QString>& arguments, const QString& workingDirectory) const;
    virtual bool runProgramAsAdmin(const QString& program, const QList<QString>& arguments, const QString& workingDirectory) const;
    virtual bool runProcessDetached(const QString& program, const QList<QString>& arguments) const;
    virtual QString getSpecialFolderStorageLocation(RkSpecialFolderItem item) const;
    virtual QString getSpecialFolderDisplayName(RkSpecialFolderItem item) const;
    virtual QList<RkSpecialFolderItem> specialFolders() const;
    virtual QString homeDirPath() const;
    virtual QString desktopPath() const;
    virtual QString dropboxPath() const;
    virtual QDir groupContainerPath() const;
    virtual QStringList unremovableDirs() const;
    // Hands every file below dir that matches nameFilters to the worker. The walk stops
    // as soon as *currentGeneration (when given) differs from generation; another
    // thread may change that counter. With withFolders, folders are handed on too and
    // everything inside application bundles is skipped.
    virtual void workOnFilesInDirectory(RkDirectoryWorker& worker, const QDir& dir, const QList<QString>& nameFilters,
                                        bool recursive, bool fileNamesOnly, int generation, int* currentGeneration,
                                        bool withFolders) const;
    virtual bool hasReadWriteAccess(const QDir& dir) const;
    virtual bool hasReadAccess(const QDir& dir) const;
    virtual qint64 memoryPhysicalKbTotal() const = 0;
    virtual qint64 memoryPhysicalKbAvailable() const = 0;
    virtual qint64 memoryPageFileKbTotal() const = 0;
    virtual qint64 memoryPageFileKbAvailable() const = 0;
    virtual qint64 memoryVirtualKbTotal() const = 0;
    virtual qint64 memoryVirtualKbAvailable() const = 0;
    virtual qint64 diskSpaceAvailable(const QDir& dir) const = 0;
    virtual qint64 usedMemory() const;
    virtual qint64 usedMemoryInMB() const;
    virtual int processID() const = 0;
    virtual QString OSVersion() const;
    virtual QString OSVersionID() const = 0;
    virtual QString processorName() const;
    virtual QString processorFeatures() const;
    virtual int processorSpeed() const;
    virtual QString machineFootprint() const;
    virtual QString screenResolutions() const;
    virtual QString deviceName() const;
    virtual QString computerName() const;
    virtual QString modelName() const;
    virtual QString displayComputerName() const;
    virtual double actualSystemDevicePixelRatio(QWidget* widget) const;
    virtual QDir programData() const;
    virtual QDir appData() const = 0;
    virtual void registerControl(const QString& name);
    virtual bool setFileAccessRightsForEverybody(const QFileInfo& file) const;
    virtual void setFileAccessRightsForAllInDirectory(const QDir& dir);
    virtual QHash<QString, QString> systemInfoHash() const;
    virtual QHash<QString, QString> initialiZeSystemInfoHashWithOSSpecificExtra() const;
    virtual bool sufficientScreenWidth(int width) const;
    virtual bool sufficientScreenHeight(int height) const;
    virtual QString findSystemPicturesHome() const = 0;
    virtual bool runProgramUpdate(const QString& updateFile, bool upgrade) const = 0;
    virtual bool prepareProgrammUpdate(const QString& updateFile, const QString& keyAccount) = 0;
    virtual bool appTranslocationIsActive() const;
    virtual void showNoReadWriteAccessMessage(const QDir& dir) const;
    virtual QString systemDescriptionString() const;
    virtual bool is64BitOS() const;
    virtual bool moveToTrash(const QFileInfo& file) const;
    virtual bool canShowInFinder() const;
    virtual void showFilesInFinder(const QList<QFileInfo>& files) const;
    virtual void startDownLoadFromCloudService(const QString& path) const;
    virtual QList<QFileInfo> getListOfOffLoadedFiles(const QDir& dir) const;
    virtual QString offLoadedNameCandidate(const QString& path) const;
    virtual bool isOffLoaded(const QString& path) const;
    virtual qint64 trueFileSizeWhenOffloaded(const QString& path) const;
    virtual void downLoadFromCloudServiceIfNecessary(const QString& path) const;
    virtual qint64 calculateFolderSize(const QString& path) const;
    virtual QString injectedAffiliateID() const;
    virtual bool isNotInCorrectApplicationPath() const;
    virtual bool appHasBeenTaggedToMoveItself() const;
    virtual QString appTargetToMoveItself() const;
    virtual void unTagAppTargetToMoveItself() const;
    virtual bool moveToCorrectApplicationPath(QString target) const;
    virtual bool anotherVersionOfThisAppExistsInApplicationsDirectory() const;
    virtual void normalizeCrashLogFileNames() const;
    virtual QList<QFileInfo> crashLogsSinceEpoch(int seconds) const = 0;
    virtual bool canHandleCrashLogs() const = 0;
    virtual bool canRemoveCrashLog() const = 0;
    virtual QList<QFileInfo> removeRedundantCrashLogs(const QList<QFileInfo>& logs) const;
    virtual QDir crashLogDirectory() const;
    virtual bool crashDumpCreationActive() const;
    virtual QDir findDirectoryForIdentfier(const QDir& dir, const QString& identifier) const;
    virtual void applicationProgressUpdate(const RkProgressState& state, QWindow* window);
    virtual void applicationProgressPause(const QString& text, QWindow* window);
    virtual void applicationProgressStop(const QString& text, QWindow* window);
    virtual void applicationProgressIndeterminate(const QString& text, QWindow* window);
    virtual void applicationProgressEnd(QWindow* window);
    virtual QString getDriveName(const QFileInfo& file) const;
    virtual QIcon getDriveIcon(const QFileInfo& file) const;
    virtual bool canCloneMySelf() const;
    virtual bool cloneMyself() const;
    virtual QString getLocalizedName(const QString& path) const;
    virtual void printBacktrace() const;
    virtual bool ignoreBundledCertificates() const;
    virtual void setApplicationInstanceSpecficInformation(const QString& key, const QString& value) const;
    virtual QString getApplicationInstanceSpecficInformation(const QString& key) const;
    virtual QString applicationBaseName() const;
    virtual void setIconForFile(const QFileInfo& file, const QImage& icon) const;
    virtual bool runningInSandbox() const;
    virtual bool signInWithAppleStoreAPIPossible() const;
    virtual bool builtForSandbox() const;
    virtual bool usePackageFiles() const;
    virtual int numberOfCurrentlyRunningClients() const;
    virtual bool isProcessRunning(const int& pid) const;
    virtual bool isClientRunning(const int& pid) const;
    virtual QList<QFileInfo> orphanedLQFDirectoryCandidates(const QString& identifier) const;
    virtual QList<QFileInfo> orphanedLQFDirectoryCandidates(const QDir& dir) const;
    virtual bool systemRunsInDarkMode() const;
    virtual bool systemSupportsDarkMode() const;
    virtual bool hideThisProcessFromSystemDock() const;
    virtual bool showThisProcessInSystemDock() const;
    virtual bool makeProcessAccessory() const;
    virtual void activateApp() const;
    virtual void setIdleProcessPriority() const;
    virtual bool doNotDisturb() const;
    virtual bool isMacAppStore() const;
    virtual QString ffProbeExecutable() const;
    virtual QString ffmpgExecutable() const;
    // The address book: no owner and no contacts on this platform.
    virtual RkSimplePerson addressBookOwner() const;
    virtual RkSimplePersonList systemContactsList(bool) const;
    virtual void setPreviewForExternalApplication(const QImage& preview, const QString& path) const;
    virtual bool systemSupportsToastMessages() const;
    virtual void applyAutoStartServiceSettings(bool on) const;
    virtual bool writeRozaVodeRuvevurScript() const;
    virtual bool hyphenationAvailable() const;
    virtual QString softHyphenate(const QString& text) const;
    virtual QStringList useFastSystemForProjectFiles() const;
    virtual QString wifiSsid(const QString& interfaceName) const;
    virtual bool saveCredentials(const QString& user, const QString& password) const;
    virtual bool clearCredentials();
    virtual QPair<QString, QString> loadCredentials() const;
    virtual QString accessiblityFontScaling() const;
    virtual bool macAutoBookStartUpFileIsMissing() const;
    virtual int rozaVodeRuvevurIsRunning() const;
    virtual QList<RkSpecialFolderItem> suggestedSpecialFolders() const = 0;
    virtual bool removeSFIUserHomeIfSFIUserPicturesExists() const = 0;
    virtual QFileInfo possibleLocationOfDropboxConfiguration() const = 0;

    qint64 diskSpaceAvailableMB(const QDir& dir) const;
    QString OSArch() const;
    QString applicationArch() const;
    QString applicationDirPath() const;
    void dumpSystemInfo() const;
    QString dropboxLocation() const;
    bool isDropBoxAvailable() const;
    QStringList getFilesInDirectory(const QDir& dir, const QList<QString>& nameFilters, bool recursive,
                                    bool fileNamesOnly, int generation, int* currentGeneration) const;
    QList<QRegularExpression> wildCards2regularExpressions(const QList<QString>& wildCards) const;
    bool isWritableFileName(const QFileInfo& file) const;
    QString tesselCrashLogFilePath() const;
    QString ffprobe(const QFileInfo& file, const QList<QString>& options) const;
    void applicationProgressUpdate(int currentStep, int totalSteps, const QString& label, QWindow* window);

Q_SIGNALS:
    void linkCouldNotBeOpened(const QString& link);

public Q_SLOTS:
    virtual void startBrowser(const QUrl& url);
    virtual void startBrowserFromString(const QString& url);
    virtual void forbidComputerToSleep(bool preventDisplayFromSleepingToo = false);
    virtual void allowComputerToSleep();

protected:
    RkPlatformIndependent();
    // Writes the warning of operations this platform does not offer.
    static void warnNotImplemented();

private:
    Q_DISABLE_COPY(RkPlatformIndependent)
};
