#include "RkLatitudeRange.h"

#include <QUrl>

const QString RkLatitudeRange::QUERY_ITEM_NORTH = QStringLiteral("latitude_max");
const QString RkLatitudeRange::QUERY_ITEM_SOUTH = QStringLiteral("latitude_min");

bool RkLatitudeRange::isValid() const
{
    return myMaximum >= myMinimum && myMinimum.isInValidRange() && myMaximum.isInValidRange();
}

RkLatitudeRange RkLatitudeRange::spawn(const RkLatitude& a, const RkLatitude& b)
{
    return b < a ? RkLatitudeRange(b, a) : RkLatitudeRange(a, b);
}

void RkLatitudeRange::blowUp(const RkLatitude& degrees)
{
    myMaximum = (myMaximum + degrees).bounded();
    myMinimum = (myMinimum - degrees).bounded();
}

RkLatitudeRange RkLatitudeRange::parse(const QString& south, const QString& north)
{
    return RkLatitudeRange(RkLatitude::parse(south), RkLatitude::parse(north));
}

RkLatitudeRange RkLatitudeRange::parse(const QUrlQuery& query)
{
    return parse(query.queryItemValue(QUERY_ITEM_SOUTH, QUrl::FullyDecoded),
                 query.queryItemValue(QUERY_ITEM_NORTH, QUrl::FullyDecoded));
}

void RkLatitudeRange::writeTo(QUrlQuery& query) const
{
    myMaximum.RkGeoArc::writeTo(query, QUERY_ITEM_NORTH);
    myMinimum.RkGeoArc::writeTo(query, QUERY_ITEM_SOUTH);
}

QString RkLatitudeRange::toString(bool humanReadable) const
{
    return myMinimum.toString(humanReadable) + QStringLiteral(" - ") + myMaximum.toString(humanReadable);
}

QDebug operator<<(QDebug debug, const RkLatitudeRange& range)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << QStringLiteral("%1 - %2").arg(range.north().toString(false), range.south().toString(false));
    return debug;
}
