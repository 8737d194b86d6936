#pragma once

#include <QList>
#include <initializer_list>

#include "RkLongitude.h"
#include "RkRange.h"

class RKGEOLOCATION_EXPORT RkLongitudeList : public QList<RkLongitude>
{
public:
    RkLongitudeList() = default;
    RkLongitudeList(std::initializer_list<RkLongitude> longitudes) : QList<RkLongitude>(longitudes) {}
    virtual ~RkLongitudeList() = default;

    // Empty lists give the unset value 720.
    RkLongitude average() const;
    RkLongitude easternBound() const;
    RkLongitude westernBound() const;
    RkRange<RkLongitude> naiveRange() const { return RkRange<RkLongitude>(westernBound(), easternBound()); }
    RkLongitudeList onlyWesternHemisphere() const;
    RkLongitudeList onlyEasternHemisphere() const;
    // The naive range, or, for longitudes on both sides of the date line, the
    // range across it (start greater than end).
    RkRange<RkLongitude> effectiveRange() const;
};
