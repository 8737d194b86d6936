#pragma once

#include <QList>

#include "RkGPXConfiguredTrack.h"
#include "RkGPXTrackSelectionComparisonResult.h"

class RKGEOLOCATION_EXPORT RkGPXConfiguredTrackList : public QList<RkGPXConfiguredTrack>
{
public:
    RkGPXConfiguredTrackList() = default;
    RkGPXConfiguredTrackList(const QList<RkGPXConfiguredTrack>& tracks) : QList<RkGPXConfiguredTrack>(tracks) {}
    RkGPXConfiguredTrackList(const RkGPXConfiguredTrack& track) : QList<RkGPXConfiguredTrack>({track}) {}
    // Every child element of the parent with that tag, in document order.
    RkGPXConfiguredTrackList(const QDomElement& parent, const QString& tagName, const QDir& dir);
    virtual ~RkGPXConfiguredTrackList() = default;

    // The tracks of a file the user chooses; empty when the user chooses none.
    static RkGPXConfiguredTrackList fromFile();

    void toXml(QDomElement& parent, const QString& tagName, const QDir& dir) const;
    bool isValid() const { return !isEmpty(); }
    bool checkRange(int index) const { return index >= 0 && index < size(); }
    RkGPXTrackConfiguration configuration(int index) const;
    // An unknown track shape is stored as "auto"; true when the track changed.
    bool setConfiguration(int index, const RkGPXTrackConfiguration& configuration);
    // Both indices must be valid rows.
    void moveTrack(int from, int to);
    bool wouldChangeHaloToVisibleAgainst(const RkGPXConfiguredTrackList& other) const;
    RkGPXTrackSelectionComparisonResult compare(const RkGPXConfiguredTrackList& other) const;
};
