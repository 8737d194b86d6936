#pragma once

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

#include "RkCoreExport.h"
#include "RkSingleton.h"

// Names every folder, and many single files, that the program reads or writes:
// the shipped resource folder R, the writeable resource folder W of the current
// retail partner and version, the partner's writable base folder B, the
// program's data folder shared by all partners, and the add-on folders.
class RKCORE_EXPORT RkDirectoryConfig : public RkSingleton<RkDirectoryConfig>
{
    friend class RkSingleton<RkDirectoryConfig>;

public:
    // Base paths and switches.
    QString applicationPath() const;
    QString resourcePath() const;
    QString writeableResourcePath() const;
    bool setResourcePath(const QString& path);
    void setUseWriteableResourceDir(bool use);
    bool useWriteableResourceDir() const;
    void updateResourcePath();
    void updateWriteableResourcePath();
    void createLocaleDirectory() const;
    bool weAreAUnitTest() const;

    // Resources.
    QString resource(const QString& name, bool forceWriteable = false) const;
    QFileInfo mostCurrentResource(const QFileInfo& shipped, const QFileInfo& writeable) const;
    QDir productsDir(bool writeable) const;
    QDir translationDirectory() const;
    QString pathToIcons() const;
    QFileInfo guiwidgetsIconsFile(const QString& name) const;
    QString startScreenHtmlPath(const QString& name, bool forceWriteable) const;
    QDir startScreenPnPArticleDir() const;
    QDir pyrrelDir() const;
    QString pyrrelFile(const QString& name) const;
    QString htmlPath(const QString& name) const;
    QString asset(const QDir& folder, const QString& name) const;
    QString qrUploadAsset(const QString& name) const;
    QString oAuthSupportAsset(const QString& name) const;
    QString loadStyleSheet(const QString& name) const;

    // The program's data folder and the partner's writable base folder.
    QString appDataVendorAppPath() const;
    QFileInfo programDataZepPath(const QString& name) const;
    QDir programDataZepDir(const QString& name) const;
    QDir zariRezoderazuDir() const;
    QFileInfo bookProposalFolder() const;
    QFileInfo findBookProposalFile(const QString& name) const;
    QString writableBasePath() const;
    QString versionIndependentWritableResource(const QString& name) const;
    QString pathInWritableBasePath(const QString& name) const;
    QString fotoOrderPath() const;
    QString shopCartPath() const;
    QDir userDictionary() const;
    bool isLocatedInWritableArea(const QFileInfo& file) const;
    bool isIgnorableFolder(const QString& path, bool keepProjectFolders) const;
    static bool supportsFilesLarger2GB(const QString& path);
    // The decision of supportsFilesLarger2GB for a file-system type name.
    static bool supportsFilesLarger2GBOnType(const QString& fileSystemType);

    // Add-on folders.
    QString vurerOde(const QString& name, bool writeable) const;
    QString addOnsBasePath() const;
    QDir vurerOdeDirectory(const QString& name, bool writeable) const;
    QDir vurerOdeFontsDirectory(bool writeable) const;
    QFileInfo vurerOdeFontFile(const QString& file, bool writeable) const;
    QDir vurerOdeCategoriesDirectory(bool writeable) const;
    QFileInfo vurerOdeCategorieFile(const QString& file, bool writeable) const;
    QDir vurerOdeDecorationsDirectory(bool writeable) const;
    QFileInfo vurerOdeDecorationFile(const QString& file, bool writeable) const;
    QDir vurerOdeThumbnailsDirectory(bool writeable) const;
    QDir vurerOdeThematicTranslationsDirectory(bool writeable) const;
    QFileInfo vurerOdeThematicTranslationFile(const QString& file, bool writeable) const;
    bool isVurerOdeSubDir(const QDir& folder);

    bool vurerOdeDirsAreInitialized() const;
    void initVurerOdeDirs();
    QList<QDir> allVurerOdeDirectories();
    QFileInfo findInVurerOdeDirs(const QString& file);
    QList<QDir> allVurerOdeXXXDirectories(const QString& kind);
    QList<QDir> allVurerOdeDecorationsDirectories();
    QList<QDir> allVurerOdeStylesDirectories();
    QList<QDir> allVurerOdeThematicTranslationsDirectories();
    QList<QDir> allVurerOdeTemplatesDirectories();
    QList<QDir> allOldAddOnDirectories() const;
    void invalidateVurerOdeDirCache();

    // Program data migration and access rights.
    void moveProgramDataFiles();
    bool shouldDeleteAfterSuccessfulMove();
    void rescueOldFavorites(const QDir& oldFolder, const QDir& newFolder);
    void repairFileAccessRights(const QString& folder);

private:
    RkDirectoryConfig();

    QString appDataPath() const;
    QString keyAccountText() const;

    QString myApplicationPath;
    // The resource paths change on a partner switch while background work reads
    // them, so they are only touched under this lock (and copied out).
    mutable QReadWriteLock myPathLock;
    QString myResourcePath;
    QString myWriteableResourcePath;
    std::atomic<bool> myUseWriteableResourceDir{true};
    QList<QDir> myVurerOdeDirs;
    QHash<QString, QList<QDir>> myVurerOdeCache;

    static QReadWriteLock myMutex;
};
