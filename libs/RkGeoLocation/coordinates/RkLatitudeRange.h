#pragma once

#include <QUrlQuery>

#include "RkLatitude.h"
#include "RkRange.h"

// South (the range's minimum) to north (its maximum).
class RKGEOLOCATION_EXPORT RkLatitudeRange : public RkRange<RkLatitude>
{
public:
    static const QString QUERY_ITEM_NORTH;
    static const QString QUERY_ITEM_SOUTH;

    RkLatitudeRange() = default;
    RkLatitudeRange(const RkLatitude& south, const RkLatitude& north) : RkRange<RkLatitude>(south, north) {}
    RkLatitudeRange(const RkRange<RkLatitude>& range) : RkRange<RkLatitude>(range) {}

    bool isValid() const override;
    static RkLatitudeRange spawn(const RkLatitude& a, const RkLatitude& b);

    RkLatitude south() const { return myMinimum; }
    RkLatitude north() const { return myMaximum; }
    RkLatitude height() const { return myMaximum - myMinimum; }
    void blowUp(const RkLatitude& degrees);

    static RkLatitudeRange parse(const QString& south, const QString& north);
    static RkLatitudeRange parse(const QUrlQuery& query);
    void writeTo(QUrlQuery& query) const;
    QString toString(bool humanReadable) const;
};

RKGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const RkLatitudeRange& range);
