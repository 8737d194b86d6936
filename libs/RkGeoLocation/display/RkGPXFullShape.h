#pragma once

#include "RkGPXTrackShape.h"

// A track shape with the marker it is drawn with.
class RKGEOLOCATION_EXPORT RkGPXFullShape
{
public:
    RkGPXFullShape(const RkGPXTrackShape& trackShape, const RkGPXMarkerShape& markerShape)
        : myTrackShape(trackShape), myMarkerShape(markerShape)
    {
    }
    virtual ~RkGPXFullShape() = default;

    RkGPXTrackShape trackShape() const { return myTrackShape; }
    void setTrackShape(const RkGPXTrackShape& shape) { myTrackShape = shape; }
    RkGPXMarkerShape markerShape() const { return myMarkerShape; }
    void setMarkerShape(const RkGPXMarkerShape& shape) { myMarkerShape = shape; }
    bool operator==(const RkGPXFullShape& other) const
    {
        return myTrackShape == other.myTrackShape && myMarkerShape == other.myMarkerShape;
    }

    QString describe() const { return myTrackShape.humanReadable(myMarkerShape); }
    QString toolTip() const { return myTrackShape.toolTip(); }
    QIcon createIcon(const QColor& stroke, const QColor& fill) const { return myMarkerShape.createIcon(stroke, fill); }
    // Drops the marker flags that the track shape cannot use.
    void normalize();
    RkGPXFullShape normalized() const
    {
        RkGPXFullShape copy(*this);
        copy.normalize();
        return copy;
    }

private:
    RkGPXTrackShape myTrackShape;
    RkGPXMarkerShape myMarkerShape;
};
