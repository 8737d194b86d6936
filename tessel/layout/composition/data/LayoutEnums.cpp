#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition::data {

std::string toString(LayoutPosition value)
{
    static const char* names[] = {"TOP",          "TOP_LEFT",     "TOP_RIGHT", "BOTTOM", "BOTTOM_LEFT",
                                  "BOTTOM_RIGHT", "LEFT", "RIGHT", "CENTER"};
    return names[static_cast<int>(value)];
}

std::string toString(ScaleMode value)
{
    return value == ScaleMode::ASPECT_FILL ? "ASPECT_FILL" : "ASPECT_FILL_CONTENT_AWARE";
}

std::string toString(TextPosition value)
{
    return value == TextPosition::LEFT ? "LEFT" : "RIGHT";
}

std::string toString(Axis value)
{
    return value == Axis::HORIZONTAL ? "HORIZONTAL" : "VERTICAL";
}

std::string toString(HeadlinePosition value)
{
    return value == HeadlinePosition::ABOVE ? "ABOVE" : "BELOW";
}

std::string toString(ImageCaptionPosition value)
{
    static const char* names[] = {"ABOVE", "BELOW", "OVERLAY_TOP", "OVERLAY_BOTTOM"};
    return names[static_cast<int>(value)];
}

std::string toString(EdgePosition value)
{
    static const char* names[] = {"TOP", "BOTTOM", "LEFT", "RIGHT"};
    return names[static_cast<int>(value)];
}

std::string toString(LayoutAreaType value)
{
    static const char* names[] = {"IMAGE_AREA", "IMAGE_CAPTION", "TEXT_AREA", "HEADLINE", "SPACER", "PLACEHOLDER", "UNKNOWN"};
    return names[static_cast<int>(value)];
}

std::string toString(LayoutAreaState value)
{
    static const char* names[] = {"ADDED", "DELETED", "CHANGED"};
    return names[static_cast<int>(value)];
}

} // namespace tessel::layout::composition::data
