#pragma once

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "RkXMLExport.h"

// Base of the registries that fill themselves from the files of one suffix in
// a set of supervised folders and take a file in again when it changes on
// disk. The base finds, orders and hands over the files; what a file means is
// the subclass's business (parseXML).
//
// Lives in the application's main thread; change notifications of the file
// system watcher arrive directly in the thread that emits them.
class RKXML_EXPORT RkXMLBasedRegistry : public QObject
{
    Q_OBJECT

public:
    // The suffix is kept lower-cased. With newestOnly, of several supervised
    // files with the same file name only the most recently modified is loaded.
    RkXMLBasedRegistry(const QString& suffix, bool newestOnly);
    ~RkXMLBasedRegistry() override;

    // The first call loads every supervised file and subscribes to the file
    // system watcher; later calls do nothing. reloaded() is not emitted here.
    virtual void init();
    // Takes one file into the registry; changed is false during the initial
    // load and true for a file that is new or changed afterwards.
    virtual bool parseXML(const QFileInfo& file, bool changed) = 0;
    // Wildcard patterns of the supervised files: "*." and the suffix.
    virtual QStringList nameFilter() const;
    // The folders to scan (recursively), in scanning order.
    virtual QList<QDir> supervisedDirectories() const = 0;

    QString fileSuffix() const;

    // The files to load, ordered by sortStyleFileNames.
    QList<QFileInfo> supervisedFiles(bool newestOnly) const;
    // True when parseXML took at least one of the files. Outside the initial
    // load a file must have the suffix, exist and lie in a supervised folder.
    bool loadFiles(const QList<QFileInfo>& files, bool initialLoad);
    bool loadFiles(const QList<QString>& paths, bool initialLoad);

    // Shorter absolute paths first; of equal length the one greater without
    // regard to case first.
    static bool sortStyleFileNames(const QFileInfo& first, const QFileInfo& second);

Q_SIGNALS:
    void reloaded();

public Q_SLOTS:
    // Loads the paths that match the name filter (every path when there is no
    // pattern) and emits reloaded() when anything was taken. Also called
    // directly by code that has just written a supervised file.
    QStringList readChangedFiles(const QStringList& theFilenames);

private:
    bool liesInSupervisedFolder(const QFileInfo& file) const;

    QString mySuffix;
    bool myNewestOnly = false;
    bool myInitialized = false;
};
