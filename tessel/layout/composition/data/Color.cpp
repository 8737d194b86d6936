#include "layout/composition/data/Color.h"

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

const Color Color::WHITE(255, 255, 255, 1.0);
const Color Color::BLACK(0, 0, 0, 1.0);
const Color Color::RED(255, 0, 0, 1.0);

Color::Color(int32_t red, int32_t green, int32_t blue, double alpha)
    : myRed(red), myGreen(green), myBlue(blue), myAlpha(alpha)
{
    auto check = [](int32_t v, const char* name) {
        if (v < 0 || v > MAX_VALUE)
            throw tessel::internal::InvalidArgument(std::string(name) + " value should be in 0..255 but was " +
                                            std::to_string(v) + ".");
    };
    check(red, "Red");
    check(green, "Green");
    check(blue, "Blue");
    if (!(alpha >= 0.0 && alpha <= 1.0))
        throw tessel::internal::InvalidArgument("Alpha value should be in 0.0..1.0 but was " + doubleText(alpha) + ".");
}

bool Color::operator==(const Color& o) const
{
    return myRed == o.myRed && myGreen == o.myGreen && myBlue == o.myBlue && myAlpha == o.myAlpha;
}

int32_t Color::hashCode() const
{
    return combine(combine(myRed, myGreen), myBlue);
}

std::string Color::toString() const
{
    return "Color(red=" + std::to_string(myRed) + ", green=" + std::to_string(myGreen) +
           ", blue=" + std::to_string(myBlue) + ", alpha=" + doubleText(myAlpha) + ")";
}

} // namespace tessel::layout::composition::data
