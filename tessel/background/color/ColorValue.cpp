#include "background/color/ColorValue.h"

#include <bit>
#include <cmath>
#include <limits>

#include "background/color/Color.h"
#include "background/color/ColorDifference.h"
#include "background/color/ColorSpace.h"
#include "background/color/GRAYColorValue.h"
#include "background/color/HSLColorValue.h"
#include "background/color/HSVColorValue.h"
#include "background/color/HSVPolarColorValue.h"
#include "background/color/LABColorValue.h"
#include "background/color/RGBColorValue.h"
#include "base/NotImplemented.h"
#include "base/TypeCast.h"
#include "util/NumberText.h"
#include "util/Truncate.h"

namespace tessel::vision::internal::color {

using util::internal::floatText;

namespace {

constexpr double pi = 3.141592653589793;

int16_t field(uint64_t word, int shift)
{
    return static_cast<int16_t>(static_cast<uint16_t>((word >> shift) & 0xFFFF));
}

uint64_t packFields(float h, float s, float third)
{
    const auto f = [](float v) { return uint64_t(uint16_t(int16_t(truncateToInt(v)))); };
    return f(h * 32767.0f / 360.0f) | (f(s * 32767.0f) << 16) | (f(third * 32767.0f) << 32);
}

float hueOf(uint64_t word)
{
    return float(field(word, 0)) / 32767.0f * 360.0f;
}

float unitOf(uint64_t word, int shift)
{
    return float(field(word, shift)) / 32767.0f;
}

uint32_t floatBits(float v)
{
    return std::isnan(v) ? 0x7FC00000u : std::bit_cast<uint32_t>(v);
}

bool inRange(float v, float lo, float hi)
{
    return v >= lo && v <= hi;
}

bool inPi(float v)
{
    const double d = v;
    return d >= -pi && d <= pi;
}

} // namespace

int32_t truncateToInt(float value)
{
    return truncateToInt(double(value));
}

int32_t truncateToInt(double value)
{
    return tessel::util::internal::truncateToInt32(value);
}

void requireModel(const ColorValue& value, ColorModel model)
{
    if (value.model() != model)
        throw tessel::internal::TypeCast("Expected a " + vision::color::name(model) + " value but got "
                                         + value.toString());
}

RGBColorValue RGBColorValue::of(const ColorValue& value)
{
    requireModel(value, ColorModel::RGB);
    return RGBColorValue(value.word());
}

GRAYColorValue GRAYColorValue::of(const ColorValue& value)
{
    requireModel(value, ColorModel::GRAY);
    return GRAYColorValue(int32_t(uint32_t(value.word())));
}

HSLColorValue::HSLColorValue(float h, float s, float l) : myWord(packFields(h, s, l)) {}
HSLColorValue HSLColorValue::of(const ColorValue& value)
{
    requireModel(value, ColorModel::HSL);
    return HSLColorValue(value.word(), true);
}
float HSLColorValue::h() const { return hueOf(myWord); }
float HSLColorValue::s() const { return unitOf(myWord, 16); }
float HSLColorValue::l() const { return unitOf(myWord, 32); }

HSVColorValue::HSVColorValue(float h, float s, float v) : myWord(packFields(h, s, v)) {}
HSVColorValue HSVColorValue::of(const ColorValue& value)
{
    requireModel(value, ColorModel::HSV);
    return HSVColorValue(value.word(), true);
}
float HSVColorValue::h() const { return hueOf(myWord); }
float HSVColorValue::s() const { return unitOf(myWord, 16); }
float HSVColorValue::v() const { return unitOf(myWord, 32); }

// Each byte is held to 0..255: a or b of 128 (the top of their range) would otherwise wrap to -128.
static uint64_t labByte(float scaled)
{
    const int32_t v = truncateToInt(scaled);
    return uint64_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

LABColorValue::LABColorValue(float l, float a, float b)
    : myWord(labByte(l * 2.55f) | (labByte(a + 128.0f) << 8) | (labByte(b + 128.0f) << 16))
{
}
LABColorValue LABColorValue::of(const ColorValue& value)
{
    requireModel(value, ColorModel::LAB);
    return LABColorValue(value.word(), true);
}
float LABColorValue::l() const { return float(myWord & 0xFF) / 2.55f; }
float LABColorValue::a() const { return float(int32_t((myWord >> 8) & 0xFF) - 128); }
float LABColorValue::b() const { return float(int32_t((myWord >> 16) & 0xFF) - 128); }

HSVPolarColorValue::HSVPolarColorValue(float x, float y)
    : myWord(uint64_t(floatBits(x)) | (uint64_t(floatBits(y)) << 32))
{
}
HSVPolarColorValue HSVPolarColorValue::of(const ColorValue& value)
{
    requireModel(value, ColorModel::HSV_POLAR);
    return HSVPolarColorValue(value.word(), true);
}
float HSVPolarColorValue::x() const { return std::bit_cast<float>(uint32_t(myWord)); }
float HSVPolarColorValue::y() const { return std::bit_cast<float>(uint32_t(myWord >> 32)); }

ColorValue ColorValue::convert(ColorModel target) const
{
    if (target == myModel)
        return *this;
    return colorspace::ColorSpace::of(myModel).convert(target, *this);
}

float ColorValue::distance(const ColorValue& other, ColorDistance metric) const
{
    if (metric == ColorDistance::CIE2000) {
        if (myModel == ColorModel::GRAY || myModel == ColorModel::HSV_POLAR)
            throw tessel::internal::NotImplemented("An operation is not implemented.");
        const LABColorValue a = LABColorValue::of(convert(ColorModel::LAB));
        const LABColorValue b = LABColorValue::of(other.convert(ColorModel::LAB));
        return float(ciede2000(a.l(), a.a(), a.b(), b.l(), b.a(), b.b()));
    }
    const ColorValue o = other.convert(myModel);
    switch (myModel) {
    case ColorModel::RGB: {
        const RGBColorValue p = RGBColorValue::of(*this), q = RGBColorValue::of(o);
        const float dr = float(p.r() - q.r()) / 255.0f, dg = float(p.g() - q.g()) / 255.0f,
                    db = float(p.b() - q.b()) / 255.0f;
        return std::sqrt(dr * dr + dg * dg + db * db);
    }
    case ColorModel::GRAY:
        return std::fabs(float(GRAYColorValue::of(*this).gray() - GRAYColorValue::of(o).gray())) / 255.0f;
    case ColorModel::HSL: {
        const HSLColorValue p = HSLColorValue::of(*this), q = HSLColorValue::of(o);
        const float dh = (p.h() - q.h()) / 360.0f, ds = p.s() - q.s(), dl = p.l() - q.l();
        return std::sqrt(dh * dh + ds * ds + dl * dl);
    }
    case ColorModel::HSV: {
        const HSVColorValue p = HSVColorValue::of(*this), q = HSVColorValue::of(o);
        const float dh = (p.h() - q.h()) / 360.0f, ds = p.s() - q.s(), dv = p.v() - q.v();
        return std::sqrt(dh * dh + ds * ds + dv * dv);
    }
    case ColorModel::LAB: {
        const LABColorValue p = LABColorValue::of(*this), q = LABColorValue::of(o);
        const float dl = (p.l() - q.l()) / 100.0f, da = (p.a() - q.a()) / 127.0f, db = (p.b() - q.b()) / 127.0f;
        return std::sqrt(dl * dl + da * da + db * db);
    }
    case ColorModel::HSV_POLAR: {
        const HSVPolarColorValue p = HSVPolarColorValue::of(*this), q = HSVPolarColorValue::of(o);
        const float dx = p.x() - q.x(), dy = p.y() - q.y();
        return std::sqrt(dx * dx + dy * dy);
    }
    }
    return 0.0f;
}

bool ColorValue::isValid() const
{
    switch (myModel) {
    case ColorModel::RGB:
        return true;
    case ColorModel::GRAY:
        return uint32_t(myWord) < 256u;
    case ColorModel::HSL: {
        const HSLColorValue v(myWord, true);
        return inRange(v.h(), 0, 360) && inRange(v.s(), 0, 1) && inRange(v.l(), 0, 1);
    }
    case ColorModel::HSV: {
        const HSVColorValue v(myWord, true);
        return inRange(v.h(), 0, 360) && inRange(v.s(), 0, 1) && inRange(v.v(), 0, 1);
    }
    case ColorModel::LAB: {
        const LABColorValue v(myWord, true);
        return inRange(v.l(), 0, 100) && inRange(v.a(), -127, 127) && inRange(v.b(), -127, 127);
    }
    case ColorModel::HSV_POLAR: {
        const HSVPolarColorValue v(myWord, true);
        return inPi(v.x()) && inPi(v.y());
    }
    }
    return false;
}

std::shared_ptr<vision::color::Color> ColorValue::toColor() const
{
    return std::const_pointer_cast<vision::color::Color>(vision::color::Color::fromValue(*this));
}

std::string ColorValue::toString() const
{
    switch (myModel) {
    case ColorModel::RGB: {
        const RGBColorValue v(myWord);
        return "RGBColorValue(r=" + std::to_string(v.r()) + ",g=" + std::to_string(v.g()) + ",b="
               + std::to_string(v.b()) + ")";
    }
    case ColorModel::GRAY:
        return "GRAYColorValue(gray=" + std::to_string(int32_t(uint32_t(myWord))) + ")";
    case ColorModel::HSL: {
        const HSLColorValue v(myWord, true);
        return "HSLColorValue(h=" + floatText(v.h()) + ",s=" + floatText(v.s()) + ",l=" + floatText(v.l()) + ")";
    }
    case ColorModel::HSV: {
        const HSVColorValue v(myWord, true);
        return "HSVColorValue(h=" + floatText(v.h()) + ",s=" + floatText(v.s()) + ",v=" + floatText(v.v()) + ")";
    }
    case ColorModel::LAB: {
        const LABColorValue v(myWord, true);
        return "LABColorValue(l=" + floatText(v.l()) + ",a=" + floatText(v.a()) + ",b=" + floatText(v.b()) + ")";
    }
    case ColorModel::HSV_POLAR: {
        const HSVPolarColorValue v(myWord, true);
        return "HSVPolarColorValue(x=" + floatText(v.x()) + ",y=" + floatText(v.y()) + ")";
    }
    }
    return {};
}

} // namespace tessel::vision::internal::color

namespace tessel::vision::color {

std::string toString(ColorModel model)
{
    switch (model) {
    case ColorModel::RGB: return "Rgb";
    case ColorModel::HSL: return "Hsl";
    case ColorModel::HSV: return "Hsv";
    case ColorModel::LAB: return "Lab";
    case ColorModel::HSV_POLAR: return "Hsv polar";
    case ColorModel::GRAY: return "Gray";
    }
    return {};
}

std::string name(ColorModel model)
{
    switch (model) {
    case ColorModel::RGB: return "RGB";
    case ColorModel::HSL: return "HSL";
    case ColorModel::HSV: return "HSV";
    case ColorModel::LAB: return "LAB";
    case ColorModel::HSV_POLAR: return "HSV_POLAR";
    case ColorModel::GRAY: return "GRAY";
    }
    return {};
}

std::string toString(ColorDistance metric)
{
    return metric == ColorDistance::EUCLIDEAN ? "EUCLIDEAN" : "CIE2000";
}

} // namespace tessel::vision::color
