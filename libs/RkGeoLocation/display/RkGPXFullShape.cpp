#include "RkGPXFullShape.h"

void RkGPXFullShape::normalize()
{
    const int pointMarkers = GPX_MARKER_DISK | GPX_MARKER_CIRCLE | GPX_MARKER_X | GPX_MARKER_BLOCK | GPX_MARKER_RECT
        | GPX_MARKER_RHOMBUS | GPX_MARKER_STAR6 | GPX_MARKER_STAR9 | GPX_MARKER_STAR12;
    if (myTrackShape == GPX_SHAPE_POINT)
        myMarkerShape.reduceTo(RkGPXMarkerShapeEnum(pointMarkers));
    else if (myTrackShape == GPX_SHAPE_LINESTRING)
        myMarkerShape.reduceTo(GPX_MARKER_ARROW);
    else
        myMarkerShape = GPX_MARKER_UNKNOWN;
}
