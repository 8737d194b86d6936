#pragma once

#include <functional>
#include <vector>

#include "TesselExport.h"
#include "vision/image/ColorCounts.h"

namespace tessel::vision::internal::image {

using vision::color::ColorModel;

// The pixel count of every colour of an image, in order of first occurrence.
class TESSEL_EXPORT Histogram
{
public:
    Histogram(ColorCounts counts, ColorModel colorModel) : myCounts(std::move(counts)), myColorModel(colorModel) {}

    const ColorCounts& counts() const { return myCounts; }
    ColorModel colorModel() const { return myColorModel; }
    std::vector<ColorValue> colorValues() const;

    // The count-weighted mean colour of RGB, HSV or polar keys (the first
    // key's model decides). Fails with NoSuchElement when empty, NotImplemented
    // for other models, TypeCast for mixed keys.
    ColorValue average() const;
    // Keys converted; keys that meet add their counts.
    Histogram convert(ColorModel model) const;
    Histogram filter(const std::function<bool(const ColorCounts::Entry&)>& predicate) const;

private:
    ColorCounts myCounts;
    ColorModel myColorModel;
};

} // namespace tessel::vision::internal::image
