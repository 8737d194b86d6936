#include "RkProjectFile.h"

#include <QDir>

#include "RkPlatformIndependent.h"

namespace {
// Both suffixes of a project form are five characters long.
constexpr int formSuffixLength = 5;
} // namespace

RkProjectFile::RkProjectFile() = default;

RkProjectFile::RkProjectFile(const QString& path)
    : myPath(path)
{
    for (const QString& suffix : suffixes()) {
        const qsizetype found = myPath.lastIndexOf(suffix, -1, Qt::CaseInsensitive);
        if (found >= 0) {
            myPath.truncate(found + formSuffixLength);
            break;
        }
    }
}

RkProjectFile::RkProjectFile(const QFileInfo& file)
    : RkProjectFile(file.absoluteFilePath())
{
}

RkProjectFile::~RkProjectFile() = default;

const QStringList& RkProjectFile::suffixes()
{
    static const QStringList list{QStringLiteral(".lqfx/Contents/data.lqf"), QStringLiteral(".xlqf/data.lqf")};
    return list;
}

QString RkProjectFile::projectPath() const
{
    return myPath;
}

QFileInfo RkProjectFile::projectFileInfo() const
{
    return QFileInfo(myPath);
}

bool RkProjectFile::operator==(const RkProjectFile& other) const
{
    return myPath == other.myPath;
}

RkProjectFile::Type RkProjectFile::type() const
{
    if (myPath.endsWith(QLatin1String(".lqfx")))
        return SingleFile;
    if (myPath.endsWith(QLatin1String(".lqf")))
        return PlainFile;
    if (myPath.endsWith(QLatin1String(".xlqf")))
        return Folder;
    return NoProject;
}

bool RkProjectFile::matchesType(Type type) const
{
    return this->type() == type;
}

bool RkProjectFile::isSingleFile() const
{
    return type() == SingleFile;
}

bool RkProjectFile::isValid() const
{
    return !myPath.isEmpty() && type() != NoProject;
}

QString RkProjectFile::dataPath() const
{
    switch (type()) {
    case Folder:
        return myPath + QStringLiteral("/data.lqf");
    case SingleFile:
        return myPath + QStringLiteral("/Contents/data.lqf");
    default:
        return myPath;
    }
}

QFileInfo RkProjectFile::dataFileInfo() const
{
    return QFileInfo(dataPath());
}

QString RkProjectFile::resourcePath() const
{
    switch (type()) {
    case Folder:
        return myPath + QLatin1Char('/');
    case SingleFile:
        return myPath + QStringLiteral("/Contents/");
    case PlainFile: {
        const QFileInfo file(myPath);
        return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("_lqf-Dateien");
    }
    case NoProject:
        break;
    }
    return myPath;
}

QString RkProjectFile::resourcePathName() const
{
    QString name = resourcePath();
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return name;
    const QString parent = name.left(slash) + QLatin1Char('/');
    name.remove(parent, Qt::CaseSensitive);
    return name;
}

QString RkProjectFile::cloudPath() const
{
    return myPath + QStringLiteral(".icloud.plist");
}

double RkProjectFile::size() const
{
    double bytes = double(QFileInfo(myPath).size());
    if (!isSingleFile())
        bytes += double(RkPlatformIndependent::instance()->calculateFolderSize(resourcePath()));
    return bytes;
}

double RkProjectFile::sizeInMB() const
{
    return size() / 1048576.0;
}

bool RkProjectFile::deleteFiles()
{
    RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    const QFileInfo project = projectFileInfo();
    if (!isSingleFile()) {
        const QFileInfo resources(resourcePath());
        // A folder project is its own resource folder: moving it once is the whole
        // deletion, and a second move of the vanished path would report a failure.
        if (QDir::cleanPath(resources.absoluteFilePath()) == QDir::cleanPath(project.absoluteFilePath()))
            return platform->moveToTrash(project);
        if (resources.exists())
            platform->moveToTrash(resources);
    }
    return platform->moveToTrash(project);
}
