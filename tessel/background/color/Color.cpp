#include "background/color/Color.h"

#include "background/color/GRAYColor.h"
#include "background/color/HSLColor.h"
#include "background/color/HSVColor.h"
#include "background/color/HSVPolarColor.h"
#include "background/color/LABColor.h"
#include "background/color/RGBColor.h"
#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::vision::color {

using namespace tessel::vision::internal::color;
using tessel::internal::InvalidArgument;
using util::internal::combine;
using util::internal::floatText;
using util::internal::hashFloat;

namespace {

constexpr double pi = 3.141592653589793;

bool within(float v, float lo, float hi)
{
    return v >= lo && v <= hi;
}

void checkHsl(float h, float s, float l)
{
    if (!within(h, 0, 360))
        throw InvalidArgument("Hue value should be expressed in degrees in range 0..360 but was " + floatText(h));
    if (!within(s, 0, 1))
        throw InvalidArgument("Saturation values should be normalized between 0 and 1 but was " + floatText(s));
    if (!within(l, 0, 1))
        throw InvalidArgument("Lightness values should be normalized between 0 and 1 but was " + floatText(l));
}

void checkHsv(float h, float s, float v)
{
    if (!within(h, 0, 360))
        throw InvalidArgument("Hue value should be expressed in degrees in range 0..360");
    if (!within(s, 0, 1))
        throw InvalidArgument("Saturation values should between 0 and 1");
    if (!within(v, 0, 1))
        throw InvalidArgument("Value v should between 0 and 1");
}

void checkLab(float l, float a, float b)
{
    if (!within(l, 0, 100))
        throw InvalidArgument("Lab value l should be between 0 and 100 but was " + floatText(l));
    if (!within(a, -128, 128))
        throw InvalidArgument("Lab value a should be between -128 and 128 but was " + floatText(a));
    if (!within(b, -128, 128))
        throw InvalidArgument("Lab value b should be between -128 and 128 but was " + floatText(b));
}

void checkPolar(float x, float y)
{
    const auto ok = [](float v) { return double(v) >= -pi && double(v) <= pi; };
    if (!ok(x) || !ok(y))
        throw InvalidArgument("Polar values should be in between -pi and pi");
}

void checkGray(int32_t gray)
{
    if (gray < 0 || gray > 255)
        throw InvalidArgument("Pixel value should between 0 and 255");
}

int32_t hash3(float a, float b, float c)
{
    return combine(combine(hashFloat(a), hashFloat(b)), hashFloat(c));
}

} // namespace

Color::~Color() = default;

ColorPtr Color::convert(ColorModel target) const
{
    return fromValue(myValue.convert(target));
}

float Color::distance(const Color& other, ColorDistance metric) const
{
    return myValue.distance(other.myValue, metric);
}

ColorPtr Color::fromValue(const ColorValue& value)
{
    switch (value.model()) {
    case ColorModel::RGB: return std::make_shared<RGBColor>(RGBColorValue::of(value));
    case ColorModel::GRAY: return std::make_shared<GRAYColor>(GRAYColorValue::of(value));
    case ColorModel::HSL: return std::make_shared<HSLColor>(HSLColorValue::of(value));
    case ColorModel::HSV: return std::make_shared<HSVColor>(HSVColorValue::of(value));
    case ColorModel::LAB: return std::make_shared<LABColor>(LABColorValue::of(value));
    case ColorModel::HSV_POLAR: return std::make_shared<HSVPolarColor>(HSVPolarColorValue::of(value));
    }
    return nullptr;
}

RGBColor::RGBColor(int32_t r, int32_t g, int32_t b) : Color(RGBColorValue(r, g, b)) {}
RGBColor::RGBColor(const RGBColorValue& value) : Color(value) {}
int32_t RGBColor::r() const { return RGBColorValue::of(value()).r(); }
int32_t RGBColor::g() const { return RGBColorValue::of(value()).g(); }
int32_t RGBColor::b() const { return RGBColorValue::of(value()).b(); }
bool RGBColor::equals(const Color& other) const
{
    const auto* o = dynamic_cast<const RGBColor*>(&other);
    return o && o->r() == r() && o->g() == g() && o->b() == b();
}
int32_t RGBColor::hashCode() const
{
    return r() * 961 + g() * 31 + b();
}

GRAYColor::GRAYColor(int32_t gray) : Color((checkGray(gray), GRAYColorValue(gray))) {}
GRAYColor::GRAYColor(const GRAYColorValue& value) : Color((checkGray(value.gray()), value.value())) {}
int32_t GRAYColor::gray() const { return GRAYColorValue::of(value()).gray(); }
bool GRAYColor::equals(const Color& other) const
{
    const auto* o = dynamic_cast<const GRAYColor*>(&other);
    return o && o->gray() == gray();
}
int32_t GRAYColor::hashCode() const
{
    return gray();
}

HSLColor::HSLColor(float h, float s, float l) : Color((checkHsl(h, s, l), HSLColorValue(h, s, l))) {}
HSLColor::HSLColor(const HSLColorValue& v) : Color((checkHsl(v.h(), v.s(), v.l()), v.value())) {}
float HSLColor::h() const { return HSLColorValue::of(value()).h(); }
float HSLColor::s() const { return HSLColorValue::of(value()).s(); }
float HSLColor::l() const { return HSLColorValue::of(value()).l(); }
bool HSLColor::equals(const Color& other) const
{
    const auto* o = dynamic_cast<const HSLColor*>(&other);
    return o && o->h() == h() && o->s() == s() && o->l() == l();
}
int32_t HSLColor::hashCode() const
{
    return hash3(h(), s(), l());
}

HSVColor::HSVColor(float h, float s, float v) : Color((checkHsv(h, s, v), HSVColorValue(h, s, v))) {}
HSVColor::HSVColor(const HSVColorValue& v) : Color((checkHsv(v.h(), v.s(), v.v()), v.value())) {}
float HSVColor::h() const { return HSVColorValue::of(value()).h(); }
float HSVColor::s() const { return HSVColorValue::of(value()).s(); }
float HSVColor::v() const { return HSVColorValue::of(value()).v(); }
bool HSVColor::equals(const Color& other) const
{
    const auto* o = dynamic_cast<const HSVColor*>(&other);
    return o && o->h() == h() && o->s() == s() && o->v() == v();
}
int32_t HSVColor::hashCode() const
{
    return hash3(h(), s(), v());
}

LABColor::LABColor(float l, float a, float b) : Color((checkLab(l, a, b), LABColorValue(l, a, b))) {}
LABColor::LABColor(const LABColorValue& v) : Color((checkLab(v.l(), v.a(), v.b()), v.value())) {}
float LABColor::l() const { return LABColorValue::of(value()).l(); }
float LABColor::a() const { return LABColorValue::of(value()).a(); }
float LABColor::b() const { return LABColorValue::of(value()).b(); }
bool LABColor::equals(const Color& other) const
{
    const auto* o = dynamic_cast<const LABColor*>(&other);
    return o && o->l() == l() && o->a() == a() && o->b() == b();
}
int32_t LABColor::hashCode() const
{
    return hash3(l(), a(), b());
}

} // namespace tessel::vision::color

namespace tessel::vision::internal::color {

HSVPolarColor::HSVPolarColor(float x, float y) : Color((vision::color::checkPolar(x, y), HSVPolarColorValue(x, y)))
{
}
HSVPolarColor::HSVPolarColor(const HSVPolarColorValue& v)
    : Color((vision::color::checkPolar(v.x(), v.y()), v.value()))
{
}
float HSVPolarColor::x() const { return HSVPolarColorValue::of(value()).x(); }
float HSVPolarColor::y() const { return HSVPolarColorValue::of(value()).y(); }
int32_t HSVPolarColor::hashCode() const
{
    return static_cast<int32_t>(reinterpret_cast<uintptr_t>(this) >> 4);
}

} // namespace tessel::vision::internal::color
