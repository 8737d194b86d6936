#pragma once

#include <QList>

#include "RkGPXConfiguredTrack.h"

// How two track selections differ; successive edits of the same kind merge.
class RKGEOLOCATION_EXPORT RkGPXTrackSelectionComparisonResult
{
public:
    RkGPXTrackSelectionComparisonResult() = default;
    virtual ~RkGPXTrackSelectionComparisonResult() = default;

    QList<int> changingTracks() const { return myChangingTracks; }
    void setChangingTracks(const QList<int>& tracks) { myChangingTracks = tracks; }
    void addChangingTrack(int index) { myChangingTracks.append(index); }
    RkGPXTrackAspect changingAspects() const { return myChangingAspects; }
    void setChangingAspects(RkGPXTrackAspect aspects) { myChangingAspects = aspects; }
    void addChangingAspects(RkGPXTrackAspect aspects) { myChangingAspects |= aspects; }
    bool trackCountChanges() const { return myTrackCountChanges; }
    void setTrackCountChanges(bool changes) { myTrackCountChanges = changes; }

    RkGPXTrackSelectionComparisonResult& operator+=(const RkGPXTrackSelectionComparisonResult& other)
    {
        myChangingTracks.append(other.myChangingTracks);
        myChangingAspects |= other.myChangingAspects;
        myTrackCountChanges = myTrackCountChanges || other.myTrackCountChanges;
        return *this;
    }
    RkGPXTrackSelectionComparisonResult operator+(const RkGPXTrackSelectionComparisonResult& other) const
    {
        RkGPXTrackSelectionComparisonResult sum(*this);
        sum += other;
        return sum;
    }
    bool isMergeCompatible(const RkGPXTrackSelectionComparisonResult& other) const
    {
        return myChangingAspects == other.myChangingAspects && myChangingTracks == other.myChangingTracks
            && !myTrackCountChanges;
    }

private:
    QList<int> myChangingTracks;
    RkGPXTrackAspect myChangingAspects = GPX_ASPECT_NONE;
    bool myTrackCountChanges = false;
};
