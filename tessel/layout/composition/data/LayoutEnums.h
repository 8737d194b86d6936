#pragma once

#include <string>

#include "TesselExport.h"

// The small enumerations of the layout data model with their entry names.
namespace tessel::layout::composition::data {

enum class LayoutPosition { TOP, TOP_LEFT, TOP_RIGHT, BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, LEFT, RIGHT, CENTER };
enum class ScaleMode { ASPECT_FILL, ASPECT_FILL_CONTENT_AWARE };
enum class TextPosition { LEFT, RIGHT };
enum class Axis { HORIZONTAL, VERTICAL };
enum class HeadlinePosition { ABOVE, BELOW };
enum class ImageCaptionPosition { ABOVE, BELOW, OVERLAY_TOP, OVERLAY_BOTTOM };
enum class EdgePosition { TOP, BOTTOM, LEFT, RIGHT };
enum class LayoutAreaType { IMAGE_AREA, IMAGE_CAPTION, TEXT_AREA, HEADLINE, SPACER, PLACEHOLDER, UNKNOWN };
enum class LayoutAreaState { ADDED, DELETED, CHANGED };

// The other axis.
inline Axis opposite(Axis axis)
{
    return axis == Axis::HORIZONTAL ? Axis::VERTICAL : Axis::HORIZONTAL;
}
inline bool isVertical(Axis axis)
{
    return axis == Axis::VERTICAL;
}
// The axis along which the edge runs: top and bottom edges run horizontally.
inline Axis getAxis(EdgePosition edge)
{
    return edge == EdgePosition::TOP || edge == EdgePosition::BOTTOM ? Axis::HORIZONTAL : Axis::VERTICAL;
}
inline bool isLeadingEdge(EdgePosition edge)
{
    return edge == EdgePosition::TOP || edge == EdgePosition::LEFT;
}
inline bool isHorizontalEdge(EdgePosition edge)
{
    return edge == EdgePosition::TOP || edge == EdgePosition::BOTTOM;
}

TESSEL_EXPORT std::string toString(LayoutPosition value);
TESSEL_EXPORT std::string toString(ScaleMode value);
TESSEL_EXPORT std::string toString(TextPosition value);
TESSEL_EXPORT std::string toString(Axis value);
TESSEL_EXPORT std::string toString(HeadlinePosition value);
TESSEL_EXPORT std::string toString(ImageCaptionPosition value);
TESSEL_EXPORT std::string toString(EdgePosition value);
TESSEL_EXPORT std::string toString(LayoutAreaType value);
TESSEL_EXPORT std::string toString(LayoutAreaState value);

} // namespace tessel::layout::composition::data
