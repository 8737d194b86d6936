#include "RkFileHandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTextStream>

#include "RkErrorHistory.h"
#include "RkPlatformIndependent.h"

RkFileHandler::~RkFileHandler() = default;

bool RkFileHandler::mkPath(const QDir& folder, RkErrorHistory* history)
{
    if (folder.exists())
        return true;
    const QString path = folder.absolutePath();
    if (QDir().mkpath(path))
        return true;
    if (history)
        history->appendCouldNotCreatePath(path);
    return false;
}

bool RkFileHandler::mkPath(const QString& folder, RkErrorHistory* history)
{
    return mkPath(QDir(folder), history);
}

bool RkFileHandler::copyFile(const QFileInfo& source, const QFileInfo& target, RkErrorHistory* history)
{
    // Two missing files are not "the same file": that would report a copy
    // that never happened as done.
    const bool sameFile = source.absoluteFilePath() == target.absoluteFilePath()
                          || (source.exists() && target.exists()
                              && source.canonicalFilePath() == target.canonicalFilePath());
    if (sameFile)
        return true;

    const QString sourcePath = source.absoluteFilePath();
    const QString targetPath = target.absoluteFilePath();
    mkPath(target.absolutePath(), history);

    if (QFileInfo::exists(targetPath) || QFileInfo(targetPath).isSymLink()) {
        if (!QFile::remove(targetPath)) {
            if (history)
                history->appendCouldNotDeleteFile(target);
            qWarning().noquote()
                << QStringLiteral("Kann nicht kopieren, weil zu überschreibende Datei %1 nicht gelöscht werden konn.")
                       .arg(targetPath);
            return false;
        }
        qWarning().noquote()
            << QStringLiteral("löscht bereits vorhandene Datei %1 weil sie überschrieben werden soll.").arg(targetPath);
    }

    if (QFileInfo(target.absolutePath()).isDir()) {
        if (QFile::copy(sourcePath, targetPath))
            return true;
        if (history)
            history->appendCouldNotCopyFile(source, target);
    }
    qWarning().noquote() << QStringLiteral(" %1 >>> %2 failed.").arg(sourcePath, targetPath);
    return false;
}

bool RkFileHandler::copyTree(const QString& source, const QString& target, const QStringList& nameFilters,
                             QProgressDialog* progress)
{
    const unsigned int count = copyTreeDirectories(source, target, nameFilters);
    if (progress)
        progress->setMaximum(int(count));
    return copyTreeFiles(source, target, nameFilters, progress);
}

QFileInfoList RkFileHandler::treeSubfolders(const QDir& folder)
{
    QFileInfoList result;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() != QLatin1String("CVS"))
            result.append(entry);
    }
    return result;
}

unsigned int RkFileHandler::copyTreeDirectories(const QString& source, const QString& target,
                                                const QStringList& nameFilters)
{
    const QDir sourceDir(source);
    if (!sourceDir.exists())
        return 0;
    QDir().mkdir(target);
    unsigned int count = unsigned(sourceDir.entryList(nameFilters, QDir::Files, QDir::Unsorted).size());
    for (const QFileInfo& sub : treeSubfolders(sourceDir)) {
        count += copyTreeDirectories(source + QLatin1Char('/') + sub.fileName(),
                                     target + QLatin1Char('/') + sub.fileName(), nameFilters);
    }
    return count;
}

bool RkFileHandler::copyTreeFiles(const QString& source, const QString& target, const QStringList& nameFilters,
                                  QProgressDialog* progress)
{
    const QDir sourceDir(source);
    if (!sourceDir.exists())
        return true;
    const QDir targetDir(target);
    const QStringList files = sourceDir.entryList(nameFilters, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        // A file that fails to copy does not stop the tree.
        copyFile(QFileInfo(sourceDir.absoluteFilePath(name)), QFileInfo(targetDir.absoluteFilePath(name)));
        if (progress) {
            progress->setValue(progress->value() + 1);
            QCoreApplication::processEvents();
            if (progress->wasCanceled())
                return false;
        }
    }
    for (const QFileInfo& sub : treeSubfolders(sourceDir)) {
        if (!copyTreeFiles(source + QLatin1Char('/') + sub.fileName(), target + QLatin1Char('/') + sub.fileName(),
                           nameFilters, progress))
            return false;
    }
    return true;
}

void RkFileHandler::recursiveRemove(const QDir& folder, bool keepFolder)
{
    // Files named "jpg" that the platform lists get write permission before
    // they go. The owner's permission is enough for that; the file is never
    // opened to everybody, in case it stays.
    const QStringList special = RkPlatformIndependent::instance()->getFilesInDirectory(
        folder, {QStringLiteral("jpg"), QStringLiteral("JPG")}, false, false, 0, nullptr);
    for (const QString& path : special) {
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        QFile::remove(path);
    }

    deleteFilesInDirectory(folder);

    const QFileInfoList subfolders =
        folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Writable, QDir::Unsorted);
    for (const QFileInfo& sub : subfolders) {
        if (sub.isSymLink())
            QFile::remove(sub.absoluteFilePath()); // the link, never what it points to
        else
            recursiveRemove(QDir(sub.absoluteFilePath()), false);
    }

    if (!keepFolder)
        QDir().rmdir(folder.absolutePath());
}

void RkFileHandler::recursiveRemove(const QString& folder)
{
    recursiveRemove(QDir(folder), false);
}

void RkFileHandler::deleteFiles(const QList<QFileInfo>& files)
{
    for (const QFileInfo& file : files)
        QFile::remove(file.absoluteFilePath());
}

void RkFileHandler::deleteFilesInDirectory(const QDir& folder)
{
    deleteFiles(folder.entryInfoList(QDir::Files | QDir::Writable, QDir::Unsorted));
}

QStringList RkFileHandler::readTextFile(const QFileInfo& file)
{
    QFile device(file.absoluteFilePath());
    if (!device.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << QStringLiteral("Could not open file %1").arg(file.absoluteFilePath());
        return QStringList();
    }
    QTextStream stream(&device);
    stream.setEncoding(QStringConverter::Utf8);
    QStringList lines;
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}

QString RkFileHandler::readHtmlFile(const QFileInfo& file)
{
    static const QRegularExpression re(QStringLiteral("src=\\s*\""));
    static const QString skeleton(QStringLiteral("src=\"%1/"));
    const QString text = readTextFile(file).join(QLatin1Char('\n'));
    const QString replacement = skeleton.arg(QDir::toNativeSeparators(file.absolutePath()));
    // Built piece by piece, so that nothing in the folder's path is read as
    // a reference to a captured group.
    QString result;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(last, match.capturedStart() - last);
        result += replacement;
        last = match.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}

QByteArray RkFileHandler::readBinaryFile(const QFileInfo& file)
{
    QFile device(file.absoluteFilePath());
    if (!device.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Konnte Datei nicht öffnen: ") + file.absoluteFilePath()
                                    + QLatin1Char(' ') + device.errorString();
        return QByteArray();
    }
    return device.readAll();
}

bool RkFileHandler::writeBinaryFile(const QFileInfo& file, const QByteArray& data)
{
    QFile device(file.absoluteFilePath());
    if (!device.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 written = device.write(data);
    device.close();
    RkPlatformIndependent::instance()->setFileAccessRightsForEverybody(QFileInfo(file.absoluteFilePath()));
    // A failure while the last buffered bytes go out at close counts too.
    return written != -1 && device.error() == QFileDevice::NoError;
}

bool RkFileHandler::isPathInFolder(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    if (path == folder)
        return true;
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

QString RkFileHandler::parentDirectoryOf(const QString& path, const QStringList& folders, bool* found)
{
    for (const QString& folder : folders) {
        if (isPathInFolder(path, folder)) {
            if (found)
                *found = true;
            return folder;
        }
    }
    if (found)
        *found = false;
    return path;
}

QDir RkFileHandler::parentDirectoryOf(const QDir& folder, const QList<QDir>& folders, bool* found)
{
    const QString path = folder.absolutePath();
    for (const QDir& candidate : folders) {
        if (isPathInFolder(path, candidate.absolutePath())) {
            if (found)
                *found = true;
            return candidate;
        }
    }
    if (found)
        *found = false;
    return folder;
}

bool RkFileHandler::isInFolder(const QFileInfo& file, const QStringList& folders)
{
    bool found = false;
    parentDirectoryOf(file.absolutePath(), folders, &found);
    return found;
}

bool RkFileHandler::isInFolder(const QFileInfo& file, const QList<QDir>& folders)
{
    bool found = false;
    parentDirectoryOf(QDir(file.absolutePath()), folders, &found);
    return found;
}

QList<QDir> RkFileHandler::subDirs(const QDir& folder)
{
    QList<QDir> result;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
        result.append(QDir(entry.absoluteFilePath()));
    return result;
}

QList<QDir> RkFileHandler::subDirsRecursive(const QDir& folder)
{
    const QFileInfoList entries = folder.entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable | QDir::NoSymLinks, QDir::Unsorted);
    if (entries.isEmpty())
        return {folder};
    QList<QDir> leaves;
    for (const QFileInfo& entry : entries)
        leaves.append(subDirsRecursive(QDir(entry.absoluteFilePath())));
    return leaves;
}

QStringList RkFileHandler::convertQDirList2QStringList(const QList<QDir>& folders)
{
    QStringList paths;
    paths.reserve(folders.size());
    for (const QDir& folder : folders)
        paths.append(folder.absolutePath());
    return paths;
}

QString RkFileHandler::makeRelativeResourceReference(const QString& path)
{
    const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
    if (last < 0)
        return path;
    const qsizetype secondLast = last > 0 ? path.lastIndexOf(QLatin1Char('/'), last - 1) : -1;
    if (secondLast >= 0)
        return path.mid(secondLast + 1);
    return last == 0 ? path.mid(1) : path;
}
