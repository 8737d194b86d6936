#include "RkNamedColor.h"

RkNamedColor::RkNamedColor(const QColor& color, const QString& name) : myName(name), myColor(color) {}

RkNamedColor::RkNamedColor(const QColor& color) : myName(color.name()), myColor(color) {}

bool RkNamedColor::operator<(const RkNamedColor& other) const
{
    return myColor.rgba() < other.myColor.rgba();
}

bool RkNamedColor::operator==(const RkNamedColor& other) const
{
    return myColor == other.myColor && myName == other.myName;
}
