#pragma once

#include <QList>
#include <initializer_list>

#include "RkLatitude.h"
#include "RkRange.h"

class RKGEOLOCATION_EXPORT RkLatitudeList : public QList<RkLatitude>
{
public:
    RkLatitudeList() = default;
    RkLatitudeList(std::initializer_list<RkLatitude> latitudes) : QList<RkLatitude>(latitudes) {}
    virtual ~RkLatitudeList() = default;

    // Empty lists give the unset value 720.
    RkLatitude average() const;
    RkLatitude northernBound() const;
    RkLatitude southernBound() const;
    RkRange<RkLatitude> range() const { return RkRange<RkLatitude>(southernBound(), northernBound()); }
};
