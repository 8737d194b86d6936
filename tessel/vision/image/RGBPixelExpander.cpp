#include "vision/image/RGBPixelExpander.h"

namespace tessel::vision::internal::util {

namespace {

template <typename F>
std::vector<float> expandWith(const std::vector<int32_t>& pixels, F f)
{
    std::vector<float> out(pixels.size() * 3);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const int32_t p = pixels[i];
        out[3 * i] = f(0, float((p >> RGBPixelExpander::redShift) & RGBPixelExpander::channelMask));
        out[3 * i + 1] = f(1, float((p >> RGBPixelExpander::greenShift) & RGBPixelExpander::channelMask));
        out[3 * i + 2] = f(2, float(p & RGBPixelExpander::channelMask));
    }
    return out;
}

} // namespace

const RGBPixelExpander& RGBPixelExpander::instance()
{
    static const RGBPixelExpander theInstance;
    return theInstance;
}

std::vector<float> RGBPixelExpander::expand(const std::vector<int32_t>& pixels) const
{
    return expandWith(pixels, [](int, float c) { return c; });
}

std::vector<float> RGBPixelExpander::expand(const std::vector<int32_t>& pixels, float minimum, float maximum) const
{
    return expandWith(pixels, [=](int, float c) { return c / channelMaximum * (maximum - minimum) + minimum; });
}

std::vector<float> RGBPixelExpander::expand(const std::vector<int32_t>& pixels, float redMean, float redDeviation,
                                            float greenMean, float greenDeviation, float blueMean,
                                            float blueDeviation) const
{
    const float means[3] = {redMean, greenMean, blueMean}, deviations[3] = {redDeviation, greenDeviation, blueDeviation};
    return expandWith(pixels, [&](int k, float c) { return (c / channelMaximum - means[k]) / deviations[k]; });
}

} // namespace tessel::vision::internal::util
