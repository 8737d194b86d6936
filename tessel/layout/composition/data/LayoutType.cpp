#include "layout/composition/data/LayoutType.h"

#include <cstring>

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

namespace {
uint32_t bits(float v)
{
    uint32_t b;
    std::memcpy(&b, &v, 4);
    return b;
}
} // namespace

LayoutType LayoutType::RoundCorners(float topLeft, float topRight, float bottomRight, float bottomLeft)
{
    LayoutType t(Kind::RoundCorners);
    t.myValues = {topLeft, topRight, bottomRight, bottomLeft};
    return t;
}

LayoutType LayoutType::RoundCornersWithInnerBorder(float topLeft, float topRight, float bottomRight, float bottomLeft,
                                                   float padding, float innerBorderThickness)
{
    LayoutType t(Kind::RoundCornersWithInnerBorder);
    t.myValues = {topLeft, topRight, bottomRight, bottomLeft, padding, innerBorderThickness};
    return t;
}

LayoutType LayoutType::Elegant(std::vector<Padding> padding)
{
    if (padding.empty())
        throw tessel::internal::InvalidArgument(std::string("We need at least one padding to generate an elegant layout"));
    LayoutType t(Kind::Elegant);
    t.myPaddings = std::move(padding);
    return t;
}

LayoutType LayoutType::CrookedDelight(float angle)
{
    LayoutType t(Kind::CrookedDelight);
    t.myValues = {angle};
    return t;
}

bool LayoutType::isAreaDecoration() const
{
    return myKind == Kind::RoundCorners || myKind == Kind::RoundCornersWithInnerBorder ||
           myKind == Kind::CrookedDelight;
}

bool LayoutType::operator==(const LayoutType& o) const
{
    if (myKind != o.myKind || myValues.size() != o.myValues.size())
        return false;
    for (size_t i = 0; i < myValues.size(); ++i)
        if (bits(myValues[i]) != bits(o.myValues[i]) && !(myValues[i] != myValues[i] && o.myValues[i] != o.myValues[i]))
            return false;
    return myPaddings == o.myPaddings;
}

int32_t LayoutType::hashCode() const
{
    switch (myKind) {
    case Kind::Default:
        return 0x44656661;
    case Kind::Salon:
        return 0x53616c6f;
    case Kind::Elegant:
        return hashList(myPaddings, [](const Padding& p) { return p.hashCode(); });
    default: {
        int32_t h = hashFloat(myValues[0]);
        for (size_t i = 1; i < myValues.size(); ++i)
            h = combine(h, hashFloat(myValues[i]));
        return h;
    }
    }
}

std::string LayoutType::toString() const
{
    auto f = [this](size_t i) { return floatText(myValues[i]); };
    switch (myKind) {
    case Kind::Default:
        return "Default";
    case Kind::Salon:
        return "Salon";
    case Kind::RoundCorners:
        return "RoundCorners(radiusTopLeft=" + f(0) + ", radiusTopRight=" + f(1) + ", radiusBottomRight=" + f(2) +
               ", radiusBottomLeft=" + f(3) + ")";
    case Kind::RoundCornersWithInnerBorder:
        return "RoundCornersWithInnerBorder(radiusTopLeft=" + f(0) + ", radiusTopRight=" + f(1) +
               ", radiusBottomRight=" + f(2) + ", radiusBottomLeft=" + f(3) + ", padding=" + f(4) +
               ", innerBorderThickness=" + f(5) + ")";
    case Kind::Elegant: {
        std::string list;
        for (const auto& p : myPaddings)
            list += (list.empty() ? "" : ", ") + p.toString();
        return "Elegant(padding=[" + list + "])";
    }
    case Kind::CrookedDelight:
        return "CrookedDelight(angle=" + f(0) + ")";
    }
    return "";
}

} // namespace tessel::layout::composition::data
