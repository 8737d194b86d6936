#include "RkDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>

RkDistance::RkDistance(double number, const RkDistanceUnit& unit) : myValue(unit.units2Pixels(number)) {}

RkDistance RkDistance::fromPixels(double pixels)
{
    RkDistance distance;
    distance.myValue = pixels;
    return distance;
}

RkDistance RkDistance::invalid()
{
    return fromPixels(std::numeric_limits<double>::quiet_NaN());
}

bool RkDistance::isValid() const
{
    return !std::isnan(myValue);
}

bool RkDistance::isNull() const
{
    return std::fabs(myValue) * 1e12 <= std::min(std::fabs(1 + myValue), 1.0);
}

double RkDistance::value(const RkDistanceUnit& unit) const
{
    return unit.pixels2Units(myValue);
}

void RkDistance::setValue(double number, const RkDistanceUnit& unit)
{
    myValue = unit.units2Pixels(number);
}

double RkDistance::valueInPrintPixels(double resolution) const
{
    return 254 * myValue / resolution;
}

QString RkDistance::describe(const RkDistanceUnit& unit, int precision, bool withUnit) const
{
    return unit.describe(value(unit), precision, withUnit);
}

QString RkDistance::describeForLog() const
{
    return describe(RkDistanceUnit(UNIT_MM), 1, false);
}

void RkDistance::scale(double factor)
{
    myValue *= factor;
}

void RkDistance::round()
{
    // Converting not-a-number or a value beyond 32 bits to an integer is
    // undefined: an invalid distance stays invalid, larger ones are clamped.
    if (std::isnan(myValue))
        return;
    const double shifted = myValue + (myValue < 0 ? -0.5 : 0.5);
    const double limited = std::clamp(shifted, double(std::numeric_limits<qint32>::min()),
                                      double(std::numeric_limits<qint32>::max()));
    myValue = qint32(limited);
}

RkDistance RkDistance::hypothenuse(const RkDistance& other) const
{
    return fromPixels(std::sqrt(myValue * myValue + other.myValue * other.myValue));
}

RkAngle RkDistance::angleOfSpannedTriangle(const RkDistance& other) const
{
    return RkAngle::fromRadian(std::atan2(other.myValue, myValue)) + RkAngle(90);
}

bool RkDistance::fuzzyCompare(const RkDistance& other) const
{
    return std::fabs(myValue - other.myValue) < 0.1;
}

RkDistance RkDistance::operator-() const
{
    return fromPixels(-myValue);
}

RkDistance RkDistance::operator+(const RkDistance& other) const
{
    return fromPixels(myValue + other.myValue);
}

RkDistance RkDistance::operator-(const RkDistance& other) const
{
    return fromPixels(myValue - other.myValue);
}

RkDistance& RkDistance::operator+=(const RkDistance& other)
{
    myValue += other.myValue;
    return *this;
}

RkDistance& RkDistance::operator-=(const RkDistance& other)
{
    myValue -= other.myValue;
    return *this;
}

RkDistance RkDistance::operator*(double factor) const
{
    return fromPixels(myValue * factor);
}

RkDistance RkDistance::operator/(double divisor) const
{
    return fromPixels(myValue / divisor);
}

RkDistance& RkDistance::operator*=(double factor)
{
    myValue *= factor;
    return *this;
}

RkDistance& RkDistance::operator/=(double divisor)
{
    myValue /= divisor;
    return *this;
}

double RkDistance::operator/(const RkDistance& other) const
{
    return myValue / other.myValue;
}
