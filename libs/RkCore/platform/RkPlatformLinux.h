#pragma once

#include <QRecursiveMutex>

#include "RkCoreExport.h"
#include "RkPlatformUnix.h"

class RkDBusBridgeLinux;

// The platform object of the Linux build: memory, processor and system facts from
// /proc and system calls, process checks, program search along PATH, crash logs,
// the wireless network name and the background book-proposal service.
class RKCORE_EXPORT RkPlatformLinux : public RkPlatformUnix
{
    Q_OBJECT
public:
    ~RkPlatformLinux() override;

    int numberOfCores() const override;
    void setupPluginPaths(const QString& path) override;
    // Starts the program detached; the working directory is not used.
    bool runProgram(const QString& program, const QList<QString>& arguments,
                    const QString& workingDirectory) const override;
    qint64 memoryPhysicalKbTotal() const override;
    qint64 memoryPhysicalKbAvailable() const override;
    qint64 memoryPageFileKbTotal() const override;
    qint64 memoryPageFileKbAvailable() const override;
    qint64 memoryVirtualKbTotal() const override;
    qint64 memoryVirtualKbAvailable() const override;
    QString OSVersion() const override;
    QString OSVersionID() const override;
    QString processorName() const override;
    int processorSpeed() const override;
    QString computerName() const override;
    QString findSystemPicturesHome() const override;
    bool runProgramUpdate(const QString& updateFile, bool upgrade) const override;
    bool prepareProgrammUpdate(const QString& updateFile, const QString& keyAccount) override;
    bool is64BitOS() const override;
    void showFilesInFinder(const QList<QFileInfo>& files) const override;
    QString injectedAffiliateID() const override;
    QList<QFileInfo> crashLogsSinceEpoch(int seconds) const override;
    bool canHandleCrashLogs() const override;
    bool canRemoveCrashLog() const override;
    bool isProcessRunning(const int& pid) const override;
    bool isClientRunning(const int& pid) const override;
    // Asks the background book-proposal service's program to install ("i") or remove
    // ("u") its automatic start.
    void applyAutoStartServiceSettings(bool on) const override;
    QString wifiSsid(const QString& interfaceName) const override;
    int rozaVodeRuvevurIsRunning() const override;
    QList<RkSpecialFolderItem> suggestedSpecialFolders() const override;
    bool removeSFIUserHomeIfSFIUserPicturesExists() const override;
    qint64 diskSpaceAvailablePlatformDependend(const QDir& dir) const override;
    // Moves the entry into the home trash as the FreeDesktop.org trash does; without
    // a trash a file is deleted instead.
    bool moveToTrash(const QFileInfo& file) const override;
    bool hyphenationAvailable() const override;
    QString softHyphenate(const QString& text) const override;

    // The trash folders tried, in order.
    QStringList trashLocations() const;
    QString mostCommonTrashLocation() const;
    // Looks for a usable trash once per object and creates one when none exists.
    void initializeTrash() const;
    void createTrashLocation() const;
    bool canMoveToTrash() const;

    // Every line of the file, empty ones included; empty when it cannot be opened.
    QStringList getFileContentAsStringList(const QString& path) const;
    // The D-Bus bridge, made on the first call; the platform object owns it.
    RkDBusBridgeLinux* dBusBridge();
    // The first executable of that name along PATH (as it was at the first call), or empty.
    QString findProgramPath(const QString& name) const;

Q_SIGNALS:
    void devicesChanged() const;

public Q_SLOTS:
    // Keeps the screen saver off through the session bus; the flag is not used.
    void forbidComputerToSleep(bool preventDisplayFromSleepingToo = false) override;
    void allowComputerToSleep() override;

protected:
    RkPlatformLinux();
    friend class RkPlatformIndependent;

private:
    Q_DISABLE_COPY(RkPlatformLinux)

    RkDBusBridgeLinux* myDBusBridge = nullptr;

    // The home trash in use, found or created by the first initializeTrash().
    mutable QString myTrashLocation;
    mutable QString myTrashFilesFolder;
    mutable QString myTrashInfoFolder;
    mutable bool myTrashInitialized = false;
    // Serialises the search for the trash and the choice of free names in it.
    mutable QRecursiveMutex myTrashMutex;
};
