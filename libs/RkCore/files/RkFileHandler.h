#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include "RkCoreExport.h"

class QProgressDialog;
class RkErrorHistory;

// The file operations that the whole program needs again and again. Failures
// come back as flags or empty values, optionally as entries of the caller's
// error history, and as warnings in the debug log.
class RKCORE_EXPORT RkFileHandler
{
public:
    virtual ~RkFileHandler();

    static bool mkPath(const QDir& folder, RkErrorHistory* history = nullptr);
    static bool mkPath(const QString& folder, RkErrorHistory* history = nullptr);
    static bool copyFile(const QFileInfo& source, const QFileInfo& target, RkErrorHistory* history = nullptr);

    // Copies the files matching the name filters (all files for an empty
    // list) with the folder structure; "CVS" folders, hidden entries and
    // symbolic links to folders are left out. False when cancelled.
    bool copyTree(const QString& source, const QString& target, const QStringList& nameFilters,
                  QProgressDialog* progress = nullptr);
    unsigned int copyTreeDirectories(const QString& source, const QString& target, const QStringList& nameFilters);
    bool copyTreeFiles(const QString& source, const QString& target, const QStringList& nameFilters,
                       QProgressDialog* progress = nullptr);

    static void recursiveRemove(const QDir& folder, bool keepFolder);
    static void recursiveRemove(const QString& folder);
    static void deleteFiles(const QList<QFileInfo>& files);
    static void deleteFilesInDirectory(const QDir& folder);

    static QStringList readTextFile(const QFileInfo& file);
    // The text with every image source pointing into the file's folder.
    QString readHtmlFile(const QFileInfo& file);
    static QByteArray readBinaryFile(const QFileInfo& file);
    static bool writeBinaryFile(const QFileInfo& file, const QByteArray& data);

    // Whether the path is the folder or lies below it, by whole path components
    // ("/a/bc" is not in "/a/b"). The texts are compared as given: clean or
    // canonicalise them first where that matters.
    static bool isPathInFolder(const QString& path, const QString& folder);
    static bool isInFolder(const QFileInfo& file, const QStringList& folders);
    static bool isInFolder(const QFileInfo& file, const QList<QDir>& folders);
    static QString parentDirectoryOf(const QString& path, const QStringList& folders, bool* found = nullptr);
    static QDir parentDirectoryOf(const QDir& folder, const QList<QDir>& folders, bool* found = nullptr);
    static QList<QDir> subDirs(const QDir& folder);
    static QList<QDir> subDirsRecursive(const QDir& folder);
    static QStringList convertQDirList2QStringList(const QList<QDir>& folders);
    static QString makeRelativeResourceReference(const QString& path);

private:
    static QFileInfoList treeSubfolders(const QDir& folder);
};
