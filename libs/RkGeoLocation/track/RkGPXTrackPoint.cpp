#include "RkGPXTrackPoint.h"

#include <QRegularExpression>
#include <QTimeZone>

#include "RkEnumXml.h"
#include "RkXMLParser.h"

RkGPXTrackPoint::RkGPXTrackPoint() : d(new RkGPXTrackPointImpl) {}

RkGPXTrackPoint::RkGPXTrackPoint(const RkGeoPosition& position, int elevation, const QDateTime& timeStamp,
                                 const QString& description)
    : d(new RkGPXTrackPointImpl(position, elevation, timeStamp, description))
{
}

RkGPXTrackPoint::RkGPXTrackPoint(const QDomElement& element) : d(new RkGPXTrackPointImpl)
{
    const double latitude = RkXMLParser::doubleAttribute(element, QStringLiteral("lat"), 1.0);
    const double longitude = RkXMLParser::doubleAttribute(element, QStringLiteral("lon"), 1.0);
    d->position = RkGeoPosition(latitude, longitude);
    const QString time = element.firstChildElement(QStringLiteral("time")).text();
    if (!time.isEmpty()) {
        const QDateTime stamp = QDateTime::fromString(time.trimmed(), Qt::ISODate);
        if (stamp.isValid())
            d->timeStamp = stamp;
    }
    const double elevation = RkXMLParser::doubleText(element, QStringLiteral("ele"), 0.0);
    // Out of range elevations are no measurement.
    d->elevation = (elevation > -2.0e9 && elevation < 2.0e9) ? static_cast<int>(elevation) : 0;
    d->description = element.firstChildElement(QStringLiteral("desc")).text();
}

RkGPXTrackPoint::~RkGPXTrackPoint() = default;
RkGPXTrackPoint::RkGPXTrackPoint(const RkGPXTrackPoint& other) = default;
RkGPXTrackPoint::RkGPXTrackPoint(RkGPXTrackPoint&& other) noexcept = default;
RkGPXTrackPoint& RkGPXTrackPoint::operator=(const RkGPXTrackPoint& other) = default;
RkGPXTrackPoint& RkGPXTrackPoint::operator=(RkGPXTrackPoint&& other) noexcept = default;

bool RkGPXTrackPoint::isNull() const
{
    return d->position.latitude().isNull() && d->position.longitude().isNull();
}

bool RkGPXTrackPoint::operator==(const RkGPXTrackPoint& other) const
{
    if (d.constData() == other.d.constData())
        return true;
    return d->position == other.d->position && d->elevation == other.d->elevation
        && d->timeStamp == other.d->timeStamp && d->description == other.d->description;
}

void RkGPXTrackPoint::toXml(QDomElement& parent) const
{
    QDomDocument document = parent.ownerDocument();
    QDomElement point = document.createElement(QStringLiteral("trkpt"));
    point.setAttribute(QStringLiteral("lat"), QString::number(d->position.latitude().decimalDegrees(), 'g', 10));
    point.setAttribute(QStringLiteral("lon"), QString::number(d->position.longitude().decimalDegrees(), 'g', 10));
    if (d->elevation != 0)
        RkEnumXml::appendTextChild(point, QStringLiteral("ele"), QString::number(d->elevation));
    if (d->timeStamp.isValid())
        RkEnumXml::appendTextChild(point, QStringLiteral("time"), d->timeStamp.toString(Qt::ISODate));
    if (!d->description.isEmpty())
        RkEnumXml::appendTextChild(point, QStringLiteral("desc"), d->description);
    parent.appendChild(point);
}

namespace {
QString compactNumber(double value)
{
    static const QRegularExpression trailingZeros(QStringLiteral("0+$"));
    return QString::number(value, 'f', 10).remove(trailingZeros);
}
} // namespace

QString RkGPXTrackPoint::toKml() const
{
    QString text = QStringLiteral("%1,%2").arg(compactNumber(d->position.longitude().decimalDegrees()),
                                               compactNumber(d->position.latitude().decimalDegrees()));
    const bool timed = d->timeStamp.isValid();
    if (d->elevation != 0 || timed)
        text += QStringLiteral(",%1").arg(d->elevation);
    if (timed)
        text += QStringLiteral(",%1").arg(d->timeStamp.toMSecsSinceEpoch());
    return text;
}

RkGPXTrackPoint RkGPXTrackPoint::decodeKml(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const double longitude = safeDouble(parts.at(0));
    const double latitude = safeDouble(parts.size() > 1 ? parts.at(1) : QString());
    int elevation = 0;
    if (parts.size() > 2) {
        bool ok = false;
        elevation = parts.at(2).toInt(&ok);
        if (!ok)
            elevation = 0;
    }
    QDateTime timeStamp;
    if (parts.size() > 3) {
        bool ok = false;
        qint64 milliseconds = parts.at(3).toLongLong(&ok);
        if (!ok)
            milliseconds = 0;
        timeStamp = QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc());
    }
    return RkGPXTrackPoint(RkGeoPosition(latitude, longitude), elevation, timeStamp, QString());
}
