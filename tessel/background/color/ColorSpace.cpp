#include "background/color/ColorSpace.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "background/color/ColorSpaceConversionException.h"
#include "background/color/GRAYColorValue.h"
#include "background/color/HSLColorValue.h"
#include "background/color/HSVColorValue.h"
#include "background/color/HSVPolarColorValue.h"
#include "background/color/LABColorValue.h"
#include "background/color/RGBColorValue.h"

namespace tessel::vision::internal::color::colorspace {

namespace {

constexpr double pi = 3.141592653589793;

ColorValue rgbToHsl(const RGBColorValue& v)
{
    const double r = v.r() / 255.0, g = v.g() / 255.0, b = v.b() / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double l = (max + min) * 0.5;
    double h = 0.0, s = 0.0;
    if (max != min) {
        const double d = max - min;
        s = l <= 0.5 ? d / (max + min) : d / (2.0 - max - min);
        if (max == r)
            h = 60.0 * std::fmod((g - b) / d, 6.0);
        else if (max == g)
            h = 60.0 * ((b - r) / d + 2.0);
        else
            h = 60.0 * ((r - g) / d + 4.0);
        if (h < 0.0)
            h += 360.0;
    }
    return HSLColorValue(float(h), float(s), float(l));
}

HSVColorValue rgbToHsv(const RGBColorValue& v)
{
    const float r = float(v.r()) / 255.0f, g = float(v.g()) / 255.0f, b = float(v.b()) / 255.0f;
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    const float d = max - min;
    float h = 0.0f;
    if (d > 0.0f) {
        if (max == r) {
            h = (g - b) / d;
            if (h < 0.0f)
                h += 6.0f;
        } else if (max == g) {
            h = (b - r) / d + 2.0f;
        } else {
            h = (r - g) / d + 4.0f;
        }
        h *= 60.0f;
    }
    const float s = max != 0.0f ? d / max : 0.0f;
    return HSVColorValue(h, s, max);
}

float linear(int32_t byte)
{
    const float c = float(byte) / 255.0f;
    return (c > 0.04045f ? std::pow((c + 0.055f) / 1.055f, 2.4f) : c / 12.92f) * 100.0f;
}

float labF(float t)
{
    return t > 0.008856f ? std::pow(t, 1.0f / 3.0f) : 7.787f * t + 0.13793103f;
}

ColorValue rgbToLab(const RGBColorValue& v)
{
    if (v.r() == 0 && v.g() == 0 && v.b() == 0)
        return LABColorValue(0.0f, 0.0f, 0.0f);
    const float r = linear(v.r()), g = linear(v.g()), b = linear(v.b());
    const float x = 0.4124f * r + 0.3576f * g + 0.1805f * b;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = 0.0193f * r + 0.1192f * g + 0.9505f * b;
    const float fx = labF(x / 95.047f), fy = labF(y / 100.0f), fz = labF(z / 108.883f);
    return LABColorValue(116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz));
}

ColorValue hsvToPolar(const HSVColorValue& v)
{
    const double theta = double(v.h()) * pi / 180.0;
    const float rho = std::sqrt(v.s() * v.v());
    return HSVPolarColorValue(float(std::cos(theta) * rho), float(std::sin(theta) * rho));
}

float hslChannel(float p, float q, float u)
{
    if (u < 0.0f)
        u += 1.0f;
    if (u > 1.0f)
        u -= 1.0f;
    if (6.0f * u < 1.0f)
        return p + (q - p) * 6.0f * u;
    if (2.0f * u < 1.0f)
        return q;
    if (3.0f * u < 2.0f)
        return p + (q - p) * (0.6666667f - u) * 6.0f;
    return p;
}

ColorValue hslToRgb(const HSLColorValue& v)
{
    const float h = v.h(), s = v.s(), l = v.l();
    const float t = std::fmod(h, 360.0f) / 360.0f;
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    const auto channel = [&](float u) {
        return truncateToInt(std::min(std::max(hslChannel(p, q, u), 0.0f), 1.0f) * 255.0f);
    };
    return RGBColorValue(channel(t + 0.33333334f), channel(t), channel(t - 0.33333334f));
}

ColorValue hsvToRgb(const HSVColorValue& v)
{
    const float h = v.h(), s = v.s(), val = v.v();
    const auto channel = [&](float n) {
        const float k = std::fmod(n + h / 60.0f, 6.0f);
        const float value = val - val * s * std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
        return truncateToInt(value * 255.0f + 0.5f);
    };
    return RGBColorValue(channel(5.0f), channel(3.0f), channel(1.0f));
}

ColorValue hsvToHsl(const HSVColorValue& v)
{
    const float s = v.s(), val = v.v();
    const float t = (2.0f - s) * val;
    float sl = (s * val) / (t < 1.0f ? t : 2.0f - t);
    if (sl > 1.0f)
        sl = 1.0f;
    return HSLColorValue(v.h(), sl, t * 0.5f);
}

} // namespace

bool ColorSpace::converts(ColorModel target) const
{
    switch (myModel) {
    case ColorModel::RGB:
        return true;
    case ColorModel::HSL:
        return target == ColorModel::RGB;
    case ColorModel::HSV:
        return target == ColorModel::RGB || target == ColorModel::HSL || target == ColorModel::HSV_POLAR;
    default:
        return false;
    }
}

ColorValue ColorSpace::convert(ColorModel target, const ColorValue& value) const
{
    requireModel(value, myModel);
    if (!converts(target))
        throw ColorSpaceConversionException(myModel, target);
    if (myModel == ColorModel::RGB) {
        const RGBColorValue rgb = RGBColorValue::of(value);
        switch (target) {
        case ColorModel::RGB: return value;
        case ColorModel::HSL: return rgbToHsl(rgb);
        case ColorModel::HSV: return rgbToHsv(rgb);
        case ColorModel::LAB: return rgbToLab(rgb);
        case ColorModel::HSV_POLAR: return hsvToPolar(rgbToHsv(rgb));
        case ColorModel::GRAY: return GRAYColorValue((rgb.r() + rgb.g() + rgb.b()) / 3);
        }
    }
    if (myModel == ColorModel::HSL)
        return hslToRgb(HSLColorValue::of(value));
    const HSVColorValue hsv = HSVColorValue::of(value);
    switch (target) {
    case ColorModel::RGB: return hsvToRgb(hsv);
    case ColorModel::HSL: return hsvToHsl(hsv);
    default: return hsvToPolar(hsv);
    }
}

std::vector<ColorValue> ColorSpace::convert(ColorModel target, const std::vector<ColorValue>& values) const
{
    if (!converts(target))
        throw ColorSpaceConversionException(myModel, target);
    if (myModel == ColorModel::RGB && target == ColorModel::RGB) {
        for (const ColorValue& v : values)
            requireModel(v, myModel);
        return values;
    }
    std::vector<ColorValue> result;
    result.reserve(values.size());
    for (const ColorValue& v : values)
        result.push_back(convert(target, v));
    return result;
}

const ColorSpace& ColorSpace::of(ColorModel model)
{
    static const std::array<ColorSpace, 6> spaces = {
        ColorSpace(ColorModel::RGB), ColorSpace(ColorModel::HSL), ColorSpace(ColorModel::HSV),
        ColorSpace(ColorModel::LAB), ColorSpace(ColorModel::HSV_POLAR), ColorSpace(ColorModel::GRAY)};
    return spaces[size_t(model)];
}

} // namespace tessel::vision::internal::color::colorspace
