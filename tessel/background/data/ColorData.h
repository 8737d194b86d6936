#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"

namespace tessel::background::data {

// One plain-coloured background of the colour table: its design element and
// its colour [red, green, blue]. The other fields are carried along.
class TESSEL_EXPORT ColorData
{
public:
    ColorData(int32_t designElementId, std::vector<int32_t> colors, float maxPercentage, std::string mode,
              float lightness, float saturation, float hue)
        : myDesignElementId(designElementId), myColors(std::move(colors)), myMaxPercentage(maxPercentage),
          myMode(std::move(mode)), myLightness(lightness), mySaturation(saturation), myHue(hue)
    {
    }

    int32_t designElementId() const { return myDesignElementId; }
    const std::vector<int32_t>& colors() const { return myColors; }
    float maxPercentage() const { return myMaxPercentage; }
    const std::string& mode() const { return myMode; }
    float lightness() const { return myLightness; }
    float saturation() const { return mySaturation; }
    float hue() const { return myHue; }

    // Floats by bit pattern.
    bool operator==(const ColorData& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    int32_t myDesignElementId;
    std::vector<int32_t> myColors;
    float myMaxPercentage;
    std::string myMode;
    float myLightness;
    float mySaturation;
    float myHue;
};

// The serial JSON form "tessel.background.data.ColorData": seven required
// elements, written in constructor order, read in any order.
class TESSEL_EXPORT ColorDataSerializer
{
public:
    static constexpr const char* serialName = "tessel.background.data.ColorData";

    std::string encode(const ColorData& data) const;
    // Fails with MissingField naming the missing keys, as an invalid argument
    // for an unknown key or a value of the wrong kind.
    ColorData decode(const std::string& json) const;
};

// The colour table document as the host ships it: an array of objects whose
// "background" is a decimal text. Keys the record does not know are passed
// over; a missing key gives 0, an empty list or an empty text.
TESSEL_EXPORT std::vector<ColorData> readColorTable(const std::string& json);

} // namespace tessel::background::data
