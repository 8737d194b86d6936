#pragma once

#include <QDir>

#include "RkGPXTrack.h"

// A track saved into (or read from) one project folder.
class RKGEOLOCATION_EXPORT RkGPXTrackFileRegistryKey
{
public:
    RkGPXTrackFileRegistryKey(const RkGPXTrack& track, const QDir& dir) : myTrack(track), myDir(dir) {}
    virtual ~RkGPXTrackFileRegistryKey() = default;

    RkGPXTrack track() const { return myTrack; }
    QDir dir() const { return myDir; }
    bool operator==(const RkGPXTrackFileRegistryKey& other) const
    {
        return myTrack == other.myTrack && myDir == other.myDir;
    }
    bool isValid() const { return myDir != QDir() && myTrack.isValid(); }
    // Tracks of equal length share a hash and are told apart by ==.
    size_t hash() const { return qHash(myTrack.countPoints(), 0); }

private:
    RkGPXTrack myTrack;
    QDir myDir;
};

inline size_t qHash(const RkGPXTrackFileRegistryKey& key, size_t seed = 0)
{
    return key.hash() ^ seed;
}
