#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "RkCoreExport.h"

// Where the pieces of a project lie. A project is a plain XML file (".lqf") with a
// resource folder beside it, a folder (".xlqf") that holds both, or a single-file
// container (".lqfx") whose entries the container's file engine serves. Everything
// is derived from the path; only size() and deleteFiles() look at the disk.
class RKCORE_EXPORT RkProjectFile
{
public:
    enum Type {
        NoProject = 0,
        PlainFile = 1,
        Folder = 2,
        SingleFile = 3,
    };

    RkProjectFile();
    // A path naming the document inside a container or a folder project is cut
    // back to the container or the folder.
    explicit RkProjectFile(const QString& path);
    explicit RkProjectFile(const QFileInfo& file);
    virtual ~RkProjectFile();
    RkProjectFile(const RkProjectFile&) = default;
    RkProjectFile& operator=(const RkProjectFile&) = default;

    QString projectPath() const;
    QFileInfo projectFileInfo() const;
    bool operator==(const RkProjectFile& other) const;

    Type type() const;
    bool matchesType(Type type) const;
    bool isSingleFile() const;
    bool isValid() const;

    QString dataPath() const;
    QFileInfo dataFileInfo() const;
    QString resourcePath() const;
    // The resource folder relative to the project's folder: the folder's name for a
    // plain project, empty for the other two forms.
    QString resourcePathName() const;
    QString cloudPath() const;

    // Bytes on disk: the project path itself plus, except for a container, its
    // resource folder.
    double size() const;
    double sizeInMB() const;
    // Moves the project to the desktop trash; the result of the last move.
    bool deleteFiles();

    // The document paths inside a container and a folder project, in this order.
    static const QStringList& suffixes();

private:
    QString myPath;
};
