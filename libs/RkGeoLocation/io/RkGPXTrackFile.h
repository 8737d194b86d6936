#pragma once

#include <QFileInfo>

#include "RkGPXTrack.h"

// The tracks and routes of a GPX file, unnamed ones named after the file.
class RKGEOLOCATION_EXPORT RkGPXTrackFile
{
public:
    explicit RkGPXTrackFile(const QFileInfo& file);
    virtual ~RkGPXTrackFile() = default;

    QList<RkGPXTrack> tracks() const { return myTracks; }
    bool isValid() const { return !myTracks.isEmpty(); }
    // Children of root with that tag; count numbers them across calls.
    static QList<RkGPXTrack> readTracks(const QDomElement& root, const QString& tag, int& count, const QFileInfo& file);

private:
    QList<RkGPXTrack> myTracks;
};
