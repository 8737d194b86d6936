#pragma once

#include "RkGPXConfiguredTrackList.h"

// The tracks of one map area, in drawing order, and the opacity the map
// keeps outside them (255: no cropping).
class RKGEOLOCATION_EXPORT RkGPXTrackSelection : public RkGPXTrackElement
{
public:
    RkGPXTrackSelection() = default;
    RkGPXTrackSelection(const RkGPXConfiguredTrackList& tracks) : myTracks(tracks) {}
    // prefix goes in front of every name read.
    RkGPXTrackSelection(const QDomElement& parent, const QDir& dir, const QString& prefix = QString());

    RkGPXConfiguredTrackList tracks() const { return myTracks; }
    void setTracks(const RkGPXConfiguredTrackList& tracks) { myTracks = tracks; }
    int count() const { return int(myTracks.size()); }
    bool isValidRow(int index) const { return myTracks.checkRange(index); }
    bool checkRange(int index) const { return myTracks.checkRange(index); }
    bool isValid() const { return !myTracks.isEmpty(); }
    bool containsAnyMarking() const { return !myTracks.isEmpty(); }
    bool isEmpty() const { return myTracks.isEmpty(); }

    int nominalCroppingOpacity() const { return myCroppingOpacity; }
    int effectiveCroppingOpacity() const { return myTracks.isEmpty() ? 255 : myCroppingOpacity; }
    bool setCroppingOpacity(int opacity);

    RkGPXConfiguredTrack value(int index) const;
    RkGPXTrackConfiguration configuration(int index) const { return value(index).configuration(); }
    void addTrack(const RkGPXConfiguredTrack& track) { myTracks.append(track); }
    void addTrack(const RkGPXTrack& track);
    void addTracks(const RkGPXConfiguredTrackList& tracks) { myTracks.append(tracks); }
    void addSelection(const RkGPXTrackSelection& other) { myTracks.append(other.myTracks); }
    void removeAt(int index) { myTracks.removeAt(index); }
    void moveTrack(int from, int to);
    bool setConfiguration(int index, const RkGPXTrackConfiguration& configuration);
    bool setConfiguration(const RkGPXTrackConfiguration& configuration);
    // Brightens a track while it is animated; 128 keeps its colours.
    void overrideColorOfTrack(int index, int value);
    RkGPXTrackSelection reduceToTrackNumber(int index) const;
    bool wouldChangeHaloToVisibleAgainst(const RkGPXTrackSelection& other) const
    {
        return myTracks.wouldChangeHaloToVisibleAgainst(other.myTracks);
    }
    RkGPXTrackSelectionComparisonResult compare(const RkGPXTrackSelection& other) const;
    bool operator==(const RkGPXTrackSelection& other) const;
    bool operator!=(const RkGPXTrackSelection& other) const { return !(*this == other); }

    void toXml(QDomElement& parent, const QDir& dir) const;

    RkGeoPositionList allPoints() const override;
    QList<RkGeoPositionList> chunkedPoints() const override;
    bool isSinglePoint() const override { return myTracks.size() == 1 && myTracks.first().isSinglePoint(); }
    RkGeoPosition firstPoint() const override;
    RkGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

private:
    RkGPXConfiguredTrackList myTracks;
    int myCroppingOpacity = 255;
};
