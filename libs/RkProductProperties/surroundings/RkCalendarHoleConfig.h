#pragma once

#include <QDomElement>

#include "RkProductPropertiesExport.h"

// The punched hanging hole of a calendar.
class RKPRODUCTPROPERTIES_EXPORT RkCalendarHoleConfig
{
public:
    RkCalendarHoleConfig() = default;
    explicit RkCalendarHoleConfig(const QDomElement& element);
    virtual ~RkCalendarHoleConfig() = default;
    RkCalendarHoleConfig(const RkCalendarHoleConfig&) = default;
    RkCalendarHoleConfig& operator=(const RkCalendarHoleConfig&) = default;

    int diameter() const { return myDiameter; }
    int distanceY() const { return myDistanceY; }
    bool hasHole() const { return myDiameter != 0 && myDistanceY != 0; }
    bool operator==(const RkCalendarHoleConfig& other) const
    {
        return myDiameter == other.myDiameter && myDistanceY == other.myDistanceY;
    }
    bool operator!=(const RkCalendarHoleConfig& other) const { return !(*this == other); }
    bool operator<(const RkCalendarHoleConfig& other) const
    {
        return myDiameter != other.myDiameter ? myDiameter < other.myDiameter : myDistanceY < other.myDistanceY;
    }

private:
    int myDiameter = 0;
    int myDistanceY = 0;
};
