#include "RkGPXTrackFile.h"

#include "RkXMLLoader.h"

RkGPXTrackFile::RkGPXTrackFile(const QFileInfo& file)
{
    const QDomElement root = RkXMLLoader::loadDocumentElement(file);
    int count = 0;
    myTracks.append(readTracks(root, QStringLiteral("trk"), count, file));
    myTracks.append(readTracks(root, QStringLiteral("rte"), count, file));
}

QList<RkGPXTrack> RkGPXTrackFile::readTracks(const QDomElement& root, const QString& tag, int& count,
                                             const QFileInfo& file)
{
    QList<RkGPXTrack> tracks;
    for (QDomElement element = root.firstChildElement(tag); !element.isNull();
         element = element.nextSiblingElement(tag)) {
        ++count;
        RkGPXTrack track(element, QDir());
        if (!track.isValid())
            continue;
        if (track.name().isEmpty())
            track.setName(QStringLiteral("%1 %2").arg(file.baseName()).arg(count));
        tracks.append(track);
    }
    return tracks;
}
