#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"
#include "background/color/ColorModel.h"

namespace tessel::vision::color {
class Color;
}

namespace tessel::vision::internal::color {

using vision::color::ColorDistance;
using vision::color::ColorModel;

// One colour packed into a single 64-bit word, tagged with its model. The
// typed views (RGBColorValue, HSLColorValue, ...) build and read the words;
// this is the form every list, image and histogram holds.
class TESSEL_EXPORT ColorValue
{
public:
    ColorValue(ColorModel model, uint64_t word) : myModel(model), myWord(word) {}

    ColorModel model() const { return myModel; }
    uint64_t word() const { return myWord; }

    // This colour in another model; the value itself for its own model.
    // Fails with ColorSpaceConversionException for a refused pair.
    ColorValue convert(ColorModel target) const;
    float distance(const ColorValue& other, ColorDistance metric = ColorDistance::EUCLIDEAN) const;
    // Whether the components read back lie in their ranges.
    bool isValid() const;
    // The colour class of this model around this value; runs its checks.
    std::shared_ptr<vision::color::Color> toColor() const;

    bool operator==(const ColorValue& other) const { return myModel == other.myModel && myWord == other.myWord; }
    int32_t hashCode() const { return static_cast<int32_t>(static_cast<uint32_t>(myWord ^ (myWord >> 32))); }
    std::string toString() const;

private:
    ColorModel myModel;
    uint64_t myWord;
};

struct ColorValueHash
{
    size_t operator()(const ColorValue& v) const { return std::hash<uint64_t>()(v.word() * 8 + uint64_t(v.model())); }
};

// Truncation toward zero into 32 bits: NaN gives 0, out-of-range values the nearest limit.
TESSEL_EXPORT int32_t truncateToInt(float value);
TESSEL_EXPORT int32_t truncateToInt(double value);

// Fails with TypeCast unless the value is of the model.
TESSEL_EXPORT void requireModel(const ColorValue& value, ColorModel model);

} // namespace tessel::vision::internal::color
