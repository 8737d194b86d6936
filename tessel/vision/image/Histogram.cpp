#include "vision/image/Histogram.h"

#include "background/color/HSVColorValue.h"
#include "background/color/HSVPolarColorValue.h"
#include "background/color/RGBColorValue.h"
#include "base/NoSuchElement.h"
#include "base/NotImplemented.h"

namespace tessel::vision::internal::image {

using namespace color;

std::vector<ColorValue> Histogram::colorValues() const
{
    std::vector<ColorValue> keys;
    keys.reserve(myCounts.size());
    for (const auto& [key, count] : myCounts.entries())
        keys.push_back(key);
    return keys;
}

ColorValue Histogram::average() const
{
    if (myCounts.empty())
        throw tessel::internal::NoSuchElement("Collection is empty.");
    const ColorModel model = myCounts.entries().front().first.model();
    // Sums in 64 bits: a single colour covering millions of pixels would
    // overflow 32-bit products and lose precision in single-precision sums.
    if (model == ColorModel::RGB) {
        int64_t n = 0, r = 0, g = 0, b = 0;
        for (const auto& [key, count] : myCounts.entries()) {
            const RGBColorValue v = RGBColorValue::of(key);
            n += count;
            r += int64_t(count) * v.r();
            g += int64_t(count) * v.g();
            b += int64_t(count) * v.b();
        }
        const auto mean = [n](int64_t sum) { return n == 0 ? 0 : truncateToInt(double(sum) / double(n)); };
        return RGBColorValue(mean(r), mean(g), mean(b));
    }
    if (model == ColorModel::HSV) {
        double n = 0, h = 0, s = 0, v = 0;
        for (const auto& [key, count] : myCounts.entries()) {
            const HSVColorValue c = HSVColorValue::of(key);
            n += count;
            h += double(count) * c.h();
            s += double(count) * c.s();
            v += double(count) * c.v();
        }
        return HSVColorValue(float(h / n), float(s / n), float(v / n));
    }
    if (model == ColorModel::HSV_POLAR) {
        double n = 0, x = 0, y = 0;
        for (const auto& [key, count] : myCounts.entries()) {
            const HSVPolarColorValue c = HSVPolarColorValue::of(key);
            n += count;
            x += double(count) * c.x();
            y += double(count) * c.y();
        }
        return HSVPolarColorValue(float(x / n), float(y / n));
    }
    throw tessel::internal::NotImplemented("An operation is not implemented: average is not implemented yet");
}

Histogram Histogram::convert(ColorModel model) const
{
    ColorCounts converted;
    for (const auto& [key, count] : myCounts.entries())
        converted.add(key.convert(model), count);
    return Histogram(std::move(converted), model);
}

Histogram Histogram::filter(const std::function<bool(const ColorCounts::Entry&)>& predicate) const
{
    ColorCounts kept;
    for (const auto& entry : myCounts.entries())
        if (predicate(entry))
            kept.put(entry.first, entry.second);
    return Histogram(std::move(kept), myColorModel);
}

} // namespace tessel::vision::internal::image
