#pragma once

#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include "RkCoreExport.h"

// The single-file project container as the rest of the program sees it: whether a
// path lies in a container, closing its connections, auto-vacuum, real-file copies
// of entries for outside programs, and conversion into an ordinary folder.
class RKCORE_EXPORT RkMonolithFile
{
public:
    RkMonolithFile() = delete;

    static bool isMonolithPath(const QString& path);
    // The container of the path; empty when the path lies in no container.
    static QString dbFile(const QString& path);
    static void close(const QFileInfo& fileInfo);
    static void closeAll();
    static void applyAutoVacuum(const QString& path);
    static void setAutoVacuum(bool on);
    // A URL of a real file with the entry's content (made once per entry and process);
    // any other URL unchanged; an empty URL when the copy cannot be made (then the
    // next call tries again).
    static QUrl externalize(const QUrl& url);
    static void deleteTempFiles();
    // Writes every entry of the container into the folder. Returns (entry name, name
    // written) for every entry written under another name; entries whose stored name
    // is no plain file name are left out.
    static QList<QPair<QString, QString>> convert(const QString& containerPath, const QString& targetFolder);
};
