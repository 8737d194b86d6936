#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"
#include "background/color/ColorValue.h"

namespace tessel::vision::color {

using internal::color::ColorValue;

class Color;
using ColorPtr = std::shared_ptr<const Color>;

// A colour of one model around its packed value, checked when built.
class TESSEL_EXPORT Color
{
public:
    virtual ~Color();

    const ColorValue& value() const { return myValue; }
    ColorModel model() const { return myValue.model(); }

    // The colour in another model, through the checking constructor of that model's class.
    ColorPtr convert(ColorModel target) const;
    float distance(const Color& other, ColorDistance metric = ColorDistance::EUCLIDEAN) const;

    virtual bool equals(const Color& other) const = 0;
    virtual int32_t hashCode() const = 0;
    std::string toString() const { return myValue.toString(); }

    // The class of the value's model around the value; fails with the class's check.
    static ColorPtr fromValue(const ColorValue& value);

protected:
    explicit Color(const ColorValue& value) : myValue(value) {}

private:
    ColorValue myValue;
};

} // namespace tessel::vision::color
