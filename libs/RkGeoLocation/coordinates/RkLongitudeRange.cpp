#include "RkLongitudeRange.h"

#include <QUrl>
#include <cmath>

const QString RkLongitudeRange::QUERY_ITEM_EAST = QStringLiteral("longitude_max");
const QString RkLongitudeRange::QUERY_ITEM_WEST = QStringLiteral("longitude_min");

void RkLongitudeRange::expandTo(const RkLongitude& value)
{
    if (!crossesDateLine()) {
        RkRange<RkLongitude>::expandTo(value);
        return;
    }
    if (contains(value))
        return;
    if (value.isInEasternHemisphere())
        myMinimum = value;
    else
        myMaximum = value;
}

RkLongitude RkLongitudeRange::center() const
{
    if (myMaximum < myMinimum) {
        double c = (myMinimum.decimalDegrees() + myMaximum.decimalDegrees() + 360.0) / 2.0;
        if (c > 180.0)
            c -= 360.0;
        return RkLongitude(c);
    }
    return RkLongitude((myMinimum.decimalDegrees() + myMaximum.decimalDegrees()) / 2.0);
}

bool RkLongitudeRange::isValid() const
{
    return myMinimum.isInValidRange() && myMaximum.isInValidRange();
}

bool RkLongitudeRange::contains(const RkLongitude& value) const
{
    if (!crossesDateLine())
        return myMinimum <= value && value <= myMaximum;
    if (!(myMaximum <= value && value <= myMinimum))
        return true;
    return value == myMinimum || value == myMaximum;
}

bool RkLongitudeRange::contains(const RkRange<RkLongitude>& other) const
{
    return contains(other.minimum()) && contains(other.maximum());
}

bool RkLongitudeRange::intersects(const RkRange<RkLongitude>& other) const
{
    // Both sides by the date-line rule, whatever the other's own type.
    const RkLongitudeRange that(other);
    return contains(that.minimum()) || contains(that.maximum()) || that.contains(myMinimum)
        || that.contains(myMaximum);
}

RkLongitudeRange RkLongitudeRange::spawn(const RkLongitude& a, const RkLongitude& b)
{
    return a.isWestOf(b) ? RkLongitudeRange(a, b) : RkLongitudeRange(b, a);
}

bool RkLongitudeRange::coversNoMoreThanHalfOfTheEarth() const
{
    return myMaximum.isEastOf(myMinimum) || myMaximum == myMinimum;
}

double RkLongitudeRange::span() const
{
    const double plain = myMaximum.decimalDegrees() - myMinimum.decimalDegrees();
    return crossesDateLine() ? plain + 360.0 : plain;
}

void RkLongitudeRange::blowUp(const RkLongitude& degrees)
{
    myMinimum = (myMinimum - degrees).bounded();
    myMaximum = (myMaximum + degrees).bounded();
}

RkLongitudeRange RkLongitudeRange::parse(const QString& west, const QString& east)
{
    return RkLongitudeRange(RkLongitude::parse(west), RkLongitude::parse(east));
}

RkLongitudeRange RkLongitudeRange::parse(const QUrlQuery& query)
{
    return parse(query.queryItemValue(QUERY_ITEM_WEST, QUrl::FullyDecoded),
                 query.queryItemValue(QUERY_ITEM_EAST, QUrl::FullyDecoded));
}

void RkLongitudeRange::writeTo(QUrlQuery& query) const
{
    myMaximum.RkGeoArc::writeTo(query, QUERY_ITEM_EAST);
    myMinimum.RkGeoArc::writeTo(query, QUERY_ITEM_WEST);
}

QString RkLongitudeRange::toString(bool humanReadable) const
{
    return myMinimum.toString(humanReadable) + QStringLiteral(" - ") + myMaximum.toString(humanReadable);
}

QDebug operator<<(QDebug debug, const RkLongitudeRange& range)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << QStringLiteral("%1 - %2").arg(range.east().toString(false), range.west().toString(false));
    return debug;
}
