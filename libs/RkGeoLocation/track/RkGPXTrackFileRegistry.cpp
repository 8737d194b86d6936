#include "RkGPXTrackFileRegistry.h"

#include <QDomDocument>
#include <QMutexLocker>

#include "RkUniqueFilenameMaker.h"
#include "RkXMLBuilder.h"

QString RkGPXTrackFileRegistry::fileName(const RkGPXTrackFileRegistryKey& key) const
{
    return myFileNames.value(key);
}

void RkGPXTrackFileRegistry::registerFile(const RkGPXTrackFileRegistryKey& key, const QString& name)
{
    QMutexLocker lock(&myMutex);
    myFileNames.insert(key, name);
}

QFileInfo RkGPXTrackFileRegistry::createFileInfo(const RkGPXTrackFileRegistryKey& key, const QString& name)
{
    return QFileInfo(key.dir().absoluteFilePath(name));
}

bool RkGPXTrackFileRegistry::saveTrackInFile(const RkGPXTrackFileRegistryKey& key, const QFileInfo& file)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("includedTrack"));
    document.appendChild(root);
    key.track().toXml(root, QDir());
    return RkXMLBuilder::saveUTF8(document, file);
}

QString RkGPXTrackFileRegistry::createAssignedFile(const RkGPXTrackFileRegistryKey& key)
{
    QMutexLocker lock(&myMutex);
    const QString known = fileName(key);
    if (!known.isEmpty())
        return known;
    const QFileInfo candidate = createFileInfo(key, QStringLiteral("track.gps"));
    const QFileInfo file =
        RkUniqueFilenameMaker::instance()->makeUniqueFileNameInSafeContainer(candidate, {key.dir()});
    if (!saveTrackInFile(key, file))
        return QString();
    registerFile(key, file.fileName());
    return file.fileName();
}
