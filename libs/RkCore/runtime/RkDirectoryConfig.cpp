#include "RkDirectoryConfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QStorageInfo>
#include <cstdlib>

#include "RkBasisSettings.h"
#include "RkDirectoryName.h"
#include "RkFileHandler.h"
#include "RkKeyAccount.h"
#include "RkLocaleAndTranslationManager.h"
#include "RkPlatformIndependent.h"
#include "RkPlatformUnix.h"
#include "RkVersionConfig.h"

QReadWriteLock RkDirectoryConfig::myMutex;

namespace {
QString dirName(RkDirectoryNameEnum e)
{
    return RkDirectoryName::name(e);
}

// The absolute form of a path without doubled separators and dot parts; a
// closing separator of the input stays.
QString absoluteClean(const QString& path)
{
    QString result = QDir::cleanPath(QDir(path).absolutePath());
    if (path.endsWith(QLatin1Char('/')) && !result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

// The canonical path of name inside folder, when that file exists and really lies
// inside the folder after symbolic links and dot-dot parts are resolved.
QString containedCanonicalPath(const QDir& folder, const QString& name)
{
    const QString folderPath = folder.canonicalPath();
    if (folderPath.isEmpty())
        return QString();
    const QString filePath = QFileInfo(folder, name).canonicalFilePath();
    if (filePath.isEmpty() || !RkFileHandler::isPathInFolder(filePath, folderPath))
        return QString();
    return filePath;
}

[[noreturn]] void endProcess()
{
    std::exit(1);
}
} // namespace

RkDirectoryConfig::RkDirectoryConfig()
    : myApplicationPath(QCoreApplication::applicationDirPath()),
      myResourcePath(QStringLiteral("./Resources")),
      myWriteableResourcePath(QStringLiteral("./Resources"))
{
    updateResourcePath();
}

QString RkDirectoryConfig::applicationPath() const
{
    return myApplicationPath;
}

QString RkDirectoryConfig::resourcePath() const
{
    QReadLocker lock(&myPathLock);
    return myResourcePath;
}

QString RkDirectoryConfig::writeableResourcePath() const
{
    QReadLocker lock(&myPathLock);
    return myWriteableResourcePath;
}

bool RkDirectoryConfig::setResourcePath(const QString& path)
{
    if (!QDir(path).exists()) {
        qWarning() << path << QDir(path).absolutePath() << "does not exist";
        return false;
    }
    QWriteLocker lock(&myPathLock);
    myResourcePath = path;
    return true;
}

void RkDirectoryConfig::setUseWriteableResourceDir(bool use)
{
    myUseWriteableResourceDir = use;
}

bool RkDirectoryConfig::useWriteableResourceDir() const
{
    return myUseWriteableResourceDir;
}

void RkDirectoryConfig::updateResourcePath()
{
    QDir folder(myApplicationPath);
    // Without a "Resources" folder beside the executable the folder stays.
    folder.cd(QStringLiteral("Resources"));
    const QString path = folder.absolutePath();
    {
        QWriteLocker lock(&myPathLock);
        myResourcePath = path;
    }
    QDir::setSearchPaths(QStringLiteral("icons"), {pathToIcons()});
    qInfo().noquote() << QStringLiteral("Using resource path: %1").arg(path);
}

void RkDirectoryConfig::updateWriteableResourcePath()
{
    const QString path = appDataPath() + QLatin1Char('/') + dirName(DIRECTORY_ZEP) + keyAccountText()
                         + QLatin1Char('/') + RkVersionConfig::instance()->versionFormated()
                         + QStringLiteral("/resources");
    {
        QWriteLocker lock(&myPathLock);
        myWriteableResourcePath = path;
    }
    repairUnwriteAbleDirectories(path);
    if (!QDir().mkpath(path)) {
        qWarning().noquote() << path << "could not be created.";
        endProcess();
    }
    createLocaleDirectory();
    qInfo().noquote() << QStringLiteral("Using writeable resoure path: %1").arg(path);
}

void RkDirectoryConfig::createLocaleDirectory() const
{
    const QDir base(myUseWriteableResourceDir ? writeableResourcePath() : resourcePath());
    const QString locales = dirName(DIRECTORY_LOCALES);
    const QString localeName = RkLocaleAndTranslationManager::instance()->name();
    if (!base.mkpath(locales) || !base.mkpath(locales + QLatin1Char('/') + localeName)) {
        qWarning().noquote() << QStringLiteral(" %1/%2: directory could not be created.").arg(locales, localeName);
        endProcess();
    }
}

bool RkDirectoryConfig::weAreAUnitTest() const
{
    return QCoreApplication::applicationFilePath().endsWith(QStringLiteral("Test"));
}

QString RkDirectoryConfig::resource(const QString& name, bool forceWriteable) const
{
    const QString shipped = resourcePath() + QLatin1Char('/') + name;
    if (weAreAUnitTest() || !myUseWriteableResourceDir)
        return absoluteClean(shipped);
    const QString writeable = writeableResourcePath() + QLatin1Char('/') + name;
    if (forceWriteable)
        return absoluteClean(writeable);
    return absoluteClean(mostCurrentResource(QFileInfo(shipped), QFileInfo(writeable)).filePath());
}

QFileInfo RkDirectoryConfig::mostCurrentResource(const QFileInfo& shipped, const QFileInfo& writeable) const
{
    if (!writeable.exists())
        return shipped;
    if (shipped.exists() && writeable.lastModified() < shipped.lastModified())
        return shipped;
    return writeable;
}

QDir RkDirectoryConfig::productsDir(bool writeable) const
{
    return QDir((writeable ? writeableResourcePath() : resourcePath()) + QLatin1Char('/')
                + dirName(DIRECTORY_PRODUCTS));
}

QDir RkDirectoryConfig::translationDirectory() const
{
    return QDir(resourcePath() + QStringLiteral("/international/"));
}

QString RkDirectoryConfig::pathToIcons() const
{
    return resourcePath() + QLatin1Char('/') + QStringLiteral("guiwidgets/icons/");
}

QFileInfo RkDirectoryConfig::guiwidgetsIconsFile(const QString& name) const
{
    return QFileInfo(QDir(pathToIcons()), name);
}

QString RkDirectoryConfig::startScreenHtmlPath(const QString& name, bool forceWriteable) const
{
    return resource(dirName(DIRECTORY_STARTSCREEN_HTML) + QLatin1Char('/') + name, forceWriteable);
}

QDir RkDirectoryConfig::startScreenPnPArticleDir() const
{
    return QDir(resource(dirName(DIRECTORY_STARTSCREEN_PNP), true));
}

QDir RkDirectoryConfig::pyrrelDir() const
{
    return QDir(resource(dirName(DIRECTORY_PYRREL), true));
}

QString RkDirectoryConfig::pyrrelFile(const QString& name) const
{
    return resource(dirName(DIRECTORY_PYRREL) + QLatin1Char('/') + name, true);
}

QString RkDirectoryConfig::htmlPath(const QString& name) const
{
    return resource(dirName(DIRECTORY_HTML) + QLatin1Char('/') + name, false);
}

QString RkDirectoryConfig::asset(const QDir& folder, const QString& name) const
{
    // Never hand out a file outside the folder that was asked for.
    QString path = containedCanonicalPath(folder, name);
    if (path.isEmpty() && name.startsWith(QStringLiteral("assets")))
        path = containedCanonicalPath(QDir(resource(dirName(DIRECTORY_HTML), false)), name);
    return path;
}

QString RkDirectoryConfig::qrUploadAsset(const QString& name) const
{
    return asset(QDir(resource(QStringLiteral("/html/qrupload"), false)), name);
}

QString RkDirectoryConfig::oAuthSupportAsset(const QString& name) const
{
    return asset(QDir(resource(QStringLiteral("/html/oauthSupport"), false)), name);
}

QString RkDirectoryConfig::loadStyleSheet(const QString& name) const
{
    QFile file(resourcePath() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString RkDirectoryConfig::appDataVendorAppPath() const
{
    return appDataPath() + QLatin1Char('/') + dirName(DIRECTORY_ZEP);
}

QFileInfo RkDirectoryConfig::programDataZepPath(const QString& name) const
{
    return QFileInfo(appDataVendorAppPath() + name);
}

QDir RkDirectoryConfig::programDataZepDir(const QString& name) const
{
    const QString path = appDataVendorAppPath() + name + QLatin1Char('/');
    QDir().mkpath(path);
    return QDir(path);
}

QDir RkDirectoryConfig::zariRezoderazuDir() const
{
    return programDataZepDir(QStringLiteral("face_clustering"));
}

QFileInfo RkDirectoryConfig::bookProposalFolder() const
{
    return programDataZepPath(QStringLiteral("/bookProposals/"));
}

QFileInfo RkDirectoryConfig::findBookProposalFile(const QString& name) const
{
    return QFileInfo(absoluteClean(bookProposalFolder().absoluteFilePath() + QLatin1Char('/') + name));
}

QString RkDirectoryConfig::writableBasePath() const
{
    return QDir(appDataPath()).filePath(dirName(DIRECTORY_ZEP) + keyAccountText());
}

QString RkDirectoryConfig::versionIndependentWritableResource(const QString& name) const
{
    return writableBasePath() + QLatin1Char('/') + name;
}

QString RkDirectoryConfig::pathInWritableBasePath(const QString& name) const
{
    const QString path = absoluteClean(writableBasePath() + QLatin1Char('/') + name);
    QDir().mkpath(path);
    return path;
}

QString RkDirectoryConfig::fotoOrderPath() const
{
    return pathInWritableBasePath(dirName(DIRECTORY_FOTOORDER));
}

QString RkDirectoryConfig::shopCartPath() const
{
    return pathInWritableBasePath(dirName(DIRECTORY_SHOPCART));
}

QDir RkDirectoryConfig::userDictionary() const
{
    return QDir(QDir(appDataPath()).filePath(QStringLiteral("zep/%1/userDictionary/").arg(keyAccountText())));
}

bool RkDirectoryConfig::isLocatedInWritableArea(const QFileInfo& file) const
{
    return RkFileHandler::isPathInFolder(absoluteClean(file.absoluteFilePath()), absoluteClean(writableBasePath()));
}

bool RkDirectoryConfig::isIgnorableFolder(const QString& path, bool keepProjectFolders) const
{
    const QDir folder(path);
    if (!folder.exists())
        return false;
    const QString canonical = folder.canonicalPath();

    // Fixed at the first call for the rest of the run.
    static const QStringList programFolders = [this] {
        const QDir temporary(RkBasisSettings::instance()->temporaryDirectory());
        return QStringList{temporary.canonicalPath(), resourcePath(), appDataVendorAppPath()};
    }();
    for (const QString& programFolder : programFolders)
        if (!programFolder.isEmpty() && canonical.contains(programFolder))
            return true;

    if (canonical.endsWith(QStringLiteral("_lqf-Dateien")))
        return true;
    if (!keepProjectFolders
        && (canonical.endsWith(QStringLiteral(".xlqf")) || canonical.endsWith(QStringLiteral(".lqfx"))))
        return true;
    if (QFileInfo(canonical).isHidden())
        return true;
    // The program's own installation folder.
    return QFileInfo(QDir(canonical), QStringLiteral("libRkCore.so")).isFile();
}

bool RkDirectoryConfig::supportsFilesLarger2GB(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    return supportsFilesLarger2GBOnType(QString::fromUtf8(QStorageInfo(folder).fileSystemType()));
}

bool RkDirectoryConfig::supportsFilesLarger2GBOnType(const QString& fileSystemType)
{
    // FAT file systems hold no file of 4 GB or more; Linux names them "vfat" or "msdos".
    for (const char* fat : {"msdos", "FAT", "vfat"})
        if (fileSystemType.startsWith(QLatin1String(fat), Qt::CaseInsensitive))
            return false;
    return true;
}

QString RkDirectoryConfig::appDataPath() const
{
    return RkPlatformIndependent::instance()->appData().absolutePath();
}

QString RkDirectoryConfig::keyAccountText() const
{
    return RkKeyAccount::instance()->keyAccountId().toString();
}

// ---- Add-on folders ---------------------------------------------------------

QString RkDirectoryConfig::vurerOde(const QString& name, bool writeable) const
{
    const bool partnerSide = writeable && !weAreAUnitTest() && myUseWriteableResourceDir;
    return (partnerSide ? writableBasePath() : resourcePath()) + dirName(DIRECTORY_VURERODE) + name;
}

QString RkDirectoryConfig::addOnsBasePath() const
{
    return vurerOde(QString(), useWriteableResourceDir());
}

QDir RkDirectoryConfig::vurerOdeDirectory(const QString& name, bool writeable) const
{
    const QString path = vurerOde(name, writeable);
    QDir().mkpath(path);
    return QDir(path);
}

QDir RkDirectoryConfig::vurerOdeFontsDirectory(bool writeable) const
{
    return vurerOdeDirectory(QStringLiteral("fonts"), writeable);
}

QFileInfo RkDirectoryConfig::vurerOdeFontFile(const QString& file, bool writeable) const
{
    return QFileInfo(vurerOdeFontsDirectory(writeable), file);
}

QDir RkDirectoryConfig::vurerOdeCategoriesDirectory(bool writeable) const
{
    return vurerOdeDirectory(dirName(DIRECTORY_CATEGORIES), writeable);
}

QFileInfo RkDirectoryConfig::vurerOdeCategorieFile(const QString& file, bool writeable) const
{
    return QFileInfo(vurerOdeCategoriesDirectory(writeable), file);
}

QDir RkDirectoryConfig::vurerOdeDecorationsDirectory(bool writeable) const
{
    return vurerOdeDirectory(dirName(DIRECTORY_DECORATIONS), writeable);
}

QFileInfo RkDirectoryConfig::vurerOdeDecorationFile(const QString& file, bool writeable) const
{
    return QFileInfo(vurerOdeDecorationsDirectory(writeable), file);
}

QDir RkDirectoryConfig::vurerOdeThumbnailsDirectory(bool writeable) const
{
    return vurerOdeDirectory(dirName(DIRECTORY_THUMBNAILS), writeable);
}

QDir RkDirectoryConfig::vurerOdeThematicTranslationsDirectory(bool writeable) const
{
    return vurerOdeDirectory(dirName(DIRECTORY_THEMATIC_TRANSLATIONS), writeable);
}

QFileInfo RkDirectoryConfig::vurerOdeThematicTranslationFile(const QString& file, bool writeable) const
{
    return QFileInfo(vurerOdeThematicTranslationsDirectory(writeable), file);
}

bool RkDirectoryConfig::isVurerOdeSubDir(const QDir& folder)
{
    // The base folders end with a separator, so the base itself does not count.
    const QString path = folder.absolutePath();
    return path.startsWith(vurerOde(QString(), false)) || path.startsWith(vurerOde(QString(), true));
}

bool RkDirectoryConfig::vurerOdeDirsAreInitialized() const
{
    QReadLocker lock(&myMutex);
    return !myVurerOdeDirs.isEmpty();
}

void RkDirectoryConfig::initVurerOdeDirs()
{
    QWriteLocker lock(&myMutex);
    if (!myVurerOdeDirs.isEmpty())
        return;
    // The shipped folder first: a shipped file wins over a downloaded one.
    myVurerOdeDirs.append(vurerOdeDirectory(QString(), false));
    if (!weAreAUnitTest())
        myVurerOdeDirs.append(vurerOdeDirectory(QString(), true));
}

QList<QDir> RkDirectoryConfig::allVurerOdeDirectories()
{
    if (!vurerOdeDirsAreInitialized())
        initVurerOdeDirs();
    QReadLocker lock(&myMutex);
    return myVurerOdeDirs;
}

QFileInfo RkDirectoryConfig::findInVurerOdeDirs(const QString& file)
{
    if (file.isEmpty())
        return QFileInfo();
    for (const QDir& folder : allVurerOdeDirectories()) {
        const QFileInfo candidate(folder, file);
        if (candidate.exists())
            return candidate;
    }
    return QFileInfo();
}

QList<QDir> RkDirectoryConfig::allVurerOdeXXXDirectories(const QString& kind)
{
    {
        QReadLocker lock(&myMutex);
        const auto cached = myVurerOdeCache.constFind(kind);
        if (cached != myVurerOdeCache.constEnd() && !cached->isEmpty())
            return *cached;
    }
    QList<QDir> result;
    for (const QDir& base : allVurerOdeDirectories()) {
        const QDir folder(base.absolutePath() + QLatin1Char('/') + kind + QLatin1Char('/'));
        if (folder.exists())
            result.append(folder);
    }
    // An empty list counts as not cached, so a kind is looked for again until it exists.
    QWriteLocker lock(&myMutex);
    myVurerOdeCache.insert(kind, result);
    return result;
}

QList<QDir> RkDirectoryConfig::allVurerOdeDecorationsDirectories()
{
    return allVurerOdeXXXDirectories(dirName(DIRECTORY_DECORATIONS)) + allOldAddOnDirectories();
}

QList<QDir> RkDirectoryConfig::allVurerOdeStylesDirectories()
{
    return allVurerOdeXXXDirectories(dirName(DIRECTORY_STYLES)) + allOldAddOnDirectories();
}

QList<QDir> RkDirectoryConfig::allVurerOdeThematicTranslationsDirectories()
{
    return allVurerOdeXXXDirectories(dirName(DIRECTORY_THEMATIC_TRANSLATIONS));
}

QList<QDir> RkDirectoryConfig::allVurerOdeTemplatesDirectories()
{
    static const QList<RkDirectoryNameEnum> kinds{DIRECTORY_CATEGORIES,        DIRECTORY_BACKGROUNDS,
                                                  DIRECTORY_BOXSTYLES,         DIRECTORY_LAYOUTCOLLECTIONS,
                                                  DIRECTORY_SVG_CALENDARS,     DIRECTORY_SVG_TEMPLATES,
                                                  DIRECTORY_SVG_PLAYING_CARDS};
    QList<QDir> result;
    for (RkDirectoryNameEnum kind : kinds)
        result += allVurerOdeXXXDirectories(dirName(kind));
    return result;
}

QList<QDir> RkDirectoryConfig::allOldAddOnDirectories() const
{
    static const QStringList oldKinds{
        QStringLiteral("/backgrounds/v1"), QStringLiteral("/cliparts/v1"),     QStringLiteral("/tc/v1"),
        QStringLiteral("/designs/v1"),     QStringLiteral("/designs/v2"),      QStringLiteral("/masks/v1"),
        QStringLiteral("/styles/v1"),      QStringLiteral("/styles/v2"),       QStringLiteral("/translations/v1"),
        QStringLiteral("/layoutcollection/v1"), QStringLiteral("/boxstyle/v1")};
    const QDir base(pathInWritableBasePath(QStringLiteral("/addons/")));
    QList<QDir> result;
    for (const QDir& sub : RkFileHandler::subDirs(base)) {
        for (const QString& kind : oldKinds) {
            const QDir folder(sub.absolutePath() + kind);
            if (folder.exists())
                result.append(folder);
        }
    }
    return result;
}

void RkDirectoryConfig::invalidateVurerOdeDirCache()
{
    QWriteLocker lock(&myMutex);
    myVurerOdeDirs.clear();
    myVurerOdeCache.clear();
}

// ---- Program data migration and access rights -------------------------------

void RkDirectoryConfig::moveProgramDataFiles()
{
    const QString zep = QStringLiteral("zep");
    QDir oldFolder = RkPlatformIndependent::instance()->programData();
    QDir newFolder = RkPlatformIndependent::instance()->appData();
    if (!newFolder.cd(zep)) {
        newFolder.mkdir(zep);
        if (!newFolder.cd(zep))
            return;
    }
    if (!oldFolder.cd(zep))
        return;

    const QString marker = QStringLiteral("moveCompleted.txt");
    if (QFileInfo(newFolder, marker).exists()) {
        rescueOldFavorites(oldFolder, newFolder);
        return;
    }

    qInfo().noquote() << "Moving old programData Directory to appData Directory.";
    qInfo().noquote() << QStringLiteral("Was: ") + oldFolder.absolutePath() + QStringLiteral("; Is: ")
                             + newFolder.absolutePath();
    RkFileHandler handler;
    const bool copied = handler.copyTree(oldFolder.absolutePath(), newFolder.absolutePath(), QStringList(), nullptr);
    qInfo().noquote() << QStringLiteral("Files copied to ") + newFolder.absolutePath();
    if (!copied)
        return;

    const QStringList lines{
        QStringLiteral("Move performed on:    ") + QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
        QStringLiteral("Data used to be here: ") + oldFolder.absolutePath(),
        QStringLiteral("Data now found here:  ") + newFolder.absolutePath()};
    const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    for (const QDir* folder : {&newFolder, &oldFolder}) {
        QFile file(folder->filePath(marker));
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
            continue;
        // A record that follows an earlier one starts on a line of its own.
        if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
            file.write("\n");
        file.write(text);
    }
}

bool RkDirectoryConfig::shouldDeleteAfterSuccessfulMove()
{
    return false;
}

void RkDirectoryConfig::rescueOldFavorites(const QDir& oldFolder, const QDir& newFolder)
{
    const QString favorites = QStringLiteral("recycle_bin.xml");
    const QFileInfoList subFolders = oldFolder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& sub : subFolders) {
        const QFileInfo oldFile(QDir(sub.absoluteFilePath()), favorites);
        const QFileInfo newFile(newFolder.absolutePath() + QLatin1Char('/') + sub.fileName() + QLatin1Char('/')
                                + favorites);
        if (oldFile.exists() && !newFile.exists())
            RkFileHandler::copyFile(oldFile, newFile, nullptr);
    }
}

void RkDirectoryConfig::repairFileAccessRights(const QString& folder)
{
    // The platform layer gives folders 0755 and files 0644: everybody reads, the owner writes.
    RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    const QDir dataFolder(QDir(appDataPath()).filePath(dirName(DIRECTORY_ZEP)));
    QStringList folders{folder};
    if (!QFileInfo(dataFolder, QStringLiteral("forceAccessRightCheck.txt")).exists()) {
        platform->setFileAccessRightsForEverybody(QFileInfo(dataFolder.absolutePath()));
        folders << shopCartPath() << fotoOrderPath();
        for (const char* name : {"calendarEventFotos", "projectRegistry", "projectBackups", "face_clustering"})
            folders << programDataZepDir(QString::fromLatin1(name)).absolutePath();
    }
    for (const QString& path : folders)
        platform->setFileAccessRightsForAllInDirectory(QDir(path));
}
