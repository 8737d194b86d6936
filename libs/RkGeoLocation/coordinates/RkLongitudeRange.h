#pragma once

#include <QUrlQuery>

#include "RkLongitude.h"
#include "RkRange.h"

// West (the range's minimum) to east (its maximum). West greater than east is a
// range that runs eastwards across the date line.
class RKGEOLOCATION_EXPORT RkLongitudeRange : public RkRange<RkLongitude>
{
public:
    static const QString QUERY_ITEM_EAST;
    static const QString QUERY_ITEM_WEST;

    RkLongitudeRange() = default;
    RkLongitudeRange(const RkLongitude& west, const RkLongitude& east) : RkRange<RkLongitude>(west, east) {}
    RkLongitudeRange(const RkRange<RkLongitude>& range) : RkRange<RkLongitude>(range) {}

    void expandTo(const RkLongitude& value) override;
    using RkRange<RkLongitude>::expandTo;
    RkLongitude center() const override;
    bool isValid() const override;
    bool contains(const RkLongitude& value) const override;
    bool contains(const RkRange<RkLongitude>& other) const override;
    bool intersects(const RkRange<RkLongitude>& other) const override;

    static RkLongitudeRange spawn(const RkLongitude& a, const RkLongitude& b);
    RkLongitude west() const { return myMinimum; }
    RkLongitude east() const { return myMaximum; }
    bool crossesDateLine() const { return myMinimum > myMaximum; }
    bool coversNoMoreThanHalfOfTheEarth() const;
    // East minus west, negative across the date line.
    RkLongitude width() const { return myMaximum - myMinimum; }
    // The degrees the range spans eastwards, also across the date line.
    double span() const;
    void blowUp(const RkLongitude& degrees);

    static RkLongitudeRange parse(const QString& west, const QString& east);
    static RkLongitudeRange parse(const QUrlQuery& query);
    void writeTo(QUrlQuery& query) const;
    QString toString(bool humanReadable) const;
};

RKGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const RkLongitudeRange& range);
