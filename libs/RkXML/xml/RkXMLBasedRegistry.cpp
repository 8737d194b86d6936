#include "RkXMLBasedRegistry.h"

#include "RkFileHandler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>

#include "RkFileSystemWatcher.h"
#include "RkPlatformIndependent.h"

RkXMLBasedRegistry::RkXMLBasedRegistry(const QString& suffix, bool newestOnly)
    : QObject(nullptr), mySuffix(suffix.toLower()), myNewestOnly(newestOnly)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
}

RkXMLBasedRegistry::~RkXMLBasedRegistry() = default;

QString RkXMLBasedRegistry::fileSuffix() const
{
    return mySuffix;
}

QStringList RkXMLBasedRegistry::nameFilter() const
{
    return {QStringLiteral("*.") + mySuffix};
}

bool RkXMLBasedRegistry::sortStyleFileNames(const QFileInfo& first, const QFileInfo& second)
{
    const QString a = first.absoluteFilePath();
    const QString b = second.absoluteFilePath();
    if (a.size() != b.size())
        return a.size() < b.size();
    return a.compare(b, Qt::CaseInsensitive) > 0;
}

QList<QFileInfo> RkXMLBasedRegistry::supervisedFiles(bool newestOnly) const
{
    const QStringList patterns = nameFilter();
    const QList<QDir> folders = supervisedDirectories();
    RkPlatformIndependent* platform = RkPlatformIndependent::instance();

    QList<QFileInfo> files;
    QHash<QString, QFileInfo> takenByName;
    for (const QDir& folder : folders) {
        const QStringList paths = platform->getFilesInDirectory(folder, patterns, true, false, 0, nullptr);
        for (const QString& path : paths) {
            const QFileInfo file(path);
            if (!newestOnly) {
                files.append(file);
                continue;
            }
            const auto taken = takenByName.constFind(file.fileName());
            if (taken == takenByName.constEnd()) {
                takenByName.insert(file.fileName(), file);
                files.append(file);
            } else if (file.lastModified() > taken->lastModified()) {
                const QString replaced = taken->absoluteFilePath();
                files.removeIf([&replaced](const QFileInfo& f) { return f.absoluteFilePath() == replaced; });
                takenByName.insert(file.fileName(), file);
                files.append(file);
            }
            // On equal times the first one found stays.
        }
    }
    std::stable_sort(files.begin(), files.end(), &RkXMLBasedRegistry::sortStyleFileNames);
    return files;
}

bool RkXMLBasedRegistry::liesInSupervisedFolder(const QFileInfo& file) const
{
    // A real folder test: "/data/styles2" does not lie in "/data/styles".
    const QString folderOfFile = QDir::cleanPath(file.absolutePath());
    const QList<QDir> folders = supervisedDirectories();
    for (const QDir& folder : folders) {
        if (RkFileHandler::isPathInFolder(folderOfFile, QDir::cleanPath(folder.absolutePath())))
            return true;
    }
    return false;
}

bool RkXMLBasedRegistry::loadFiles(const QList<QFileInfo>& files, bool initialLoad)
{
    bool loaded = false;
    for (const QFileInfo& file : files) {
        if (!initialLoad) {
            if (file.suffix().toLower() != mySuffix || !file.exists() || !liesInSupervisedFolder(file))
                continue;
        }
        if (parseXML(file, !initialLoad))
            loaded = true;
    }
    return loaded;
}

bool RkXMLBasedRegistry::loadFiles(const QList<QString>& paths, bool initialLoad)
{
    QList<QFileInfo> files;
    files.reserve(paths.size());
    for (const QString& path : paths)
        files.append(QFileInfo(path));
    return loadFiles(files, initialLoad);
}

void RkXMLBasedRegistry::init()
{
    if (myInitialized)
        return;
    myInitialized = true;
    loadFiles(supervisedFiles(myNewestOnly), true);
    connect(RkFileSystemWatcher::instance(), &RkFileSystemWatcher::filesChanged, this,
            &RkXMLBasedRegistry::readChangedFiles, Qt::DirectConnection);
}

QStringList RkXMLBasedRegistry::readChangedFiles(const QStringList& theFilenames)
{
    const QList<QRegularExpression> expressions =
        RkPlatformIndependent::instance()->wildCards2regularExpressions(nameFilter());
    QStringList kept;
    if (expressions.isEmpty()) {
        kept = theFilenames;
    } else {
        for (const QString& path : theFilenames) {
            for (const QRegularExpression& expression : expressions) {
                if (expression.match(path).hasMatch())
                    kept.append(path);
            }
        }
    }
    if (loadFiles(kept, false))
        emit reloaded();
    return kept;
}
