#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::data {

// A colour of text and backgrounds: channels 0 to 255, alpha 0.0 to 1.0.
class TESSEL_EXPORT Color
{
public:
    // Fails as an invalid argument on the first channel out of range (red, green, blue, alpha).
    Color(int32_t red, int32_t green, int32_t blue, double alpha);

    static const Color WHITE;
    static const Color BLACK;
    static const Color RED;
    static constexpr int32_t MAX_VALUE = 255;

    int32_t getRed() const { return myRed; }
    int32_t getGreen() const { return myGreen; }
    int32_t getBlue() const { return myBlue; }
    double getAlpha() const { return myAlpha; }
    Color copy(int32_t red, int32_t green, int32_t blue, double alpha) const { return Color(red, green, blue, alpha); }

    bool operator==(const Color& other) const;
    // Over the three channels.
    int32_t hashCode() const;
    std::string toString() const;

private:
    int32_t myRed;
    int32_t myGreen;
    int32_t myBlue;
    double myAlpha;
};

} // namespace tessel::layout::composition::data
