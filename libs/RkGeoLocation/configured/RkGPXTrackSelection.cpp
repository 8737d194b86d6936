#include "RkGPXTrackSelection.h"

#include "RkGeoLocationSettings.h"
#include "RkXMLParser.h"

RkGPXTrackSelection::RkGPXTrackSelection(const QDomElement& parent, const QDir& dir, const QString& prefix)
{
    myCroppingOpacity = RkXMLParser::intAttribute(parent, prefix + QStringLiteral("croppingOpacity"), 255);
    const QDomElement group = parent.firstChildElement(prefix + QStringLiteral("gpxtrack"));
    if (group.isNull())
        return;
    myTracks.append(RkGPXConfiguredTrackList(group, prefix + QStringLiteral("locationTrack"), dir));
    myTracks.append(RkGPXConfiguredTrackList(group, prefix + QStringLiteral("configuredTrack"), dir));
}

bool RkGPXTrackSelection::setCroppingOpacity(int opacity)
{
    if (myCroppingOpacity == opacity)
        return false;
    myCroppingOpacity = opacity;
    return true;
}

RkGPXConfiguredTrack RkGPXTrackSelection::value(int index) const
{
    return checkRange(index) ? myTracks.at(index) : RkGPXConfiguredTrack();
}

void RkGPXTrackSelection::addTrack(const RkGPXTrack& track)
{
    myTracks.append(RkGPXConfiguredTrack(track, RkGeoLocationSettings::instance()->defaultTrackConfiguration()));
}

void RkGPXTrackSelection::moveTrack(int from, int to)
{
    if (!isValidRow(from) || !isValidRow(to) || from == to)
        return;
    myTracks.moveTrack(from, to);
}

bool RkGPXTrackSelection::setConfiguration(int index, const RkGPXTrackConfiguration& configuration)
{
    if (!checkRange(index) || myTracks.at(index).configuration() == configuration)
        return false;
    myTracks[index].setConfiguration(configuration);
    return true;
}

bool RkGPXTrackSelection::setConfiguration(const RkGPXTrackConfiguration& configuration)
{
    bool changed = false;
    for (int i = 0; i < count(); ++i)
        changed = setConfiguration(i, configuration) || changed;
    return changed;
}

namespace {
QColor brightened(const QColor& color, int value)
{
    auto channel = [value](int c) {
        const qint64 product = qint64(c) * value;
        if (product > 32767)
            return 255;
        if (product < 0)
            return 0;
        return int(qMin<qint64>(255, product / 128));
    };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()), color.alpha());
}
} // namespace

void RkGPXTrackSelection::overrideColorOfTrack(int index, int value)
{
    if (!checkRange(index))
        return;
    RkGPXConfiguredTrack& track = myTracks[index];
    track.setFillColor(brightened(track.fillColor(), value));
    track.setLineColor(brightened(track.lineColor(), value));
    const RkDistance width = track.lineWidth();
    const RkDistance wider = width * ((value + 128) / 85.0);
    track.setLineWidth(wider > width ? wider : width);
}

RkGPXTrackSelection RkGPXTrackSelection::reduceToTrackNumber(int index) const
{
    if (!checkRange(index))
        return *this;
    RkGPXTrackSelection reduced(RkGPXConfiguredTrackList(myTracks.at(index)));
    reduced.myCroppingOpacity = myCroppingOpacity;
    return reduced;
}

RkGPXTrackSelectionComparisonResult RkGPXTrackSelection::compare(const RkGPXTrackSelection& other) const
{
    RkGPXTrackSelectionComparisonResult result;
    result.setTrackCountChanges(count() != other.count());
    result += myTracks.compare(other.myTracks);
    return result;
}

bool RkGPXTrackSelection::operator==(const RkGPXTrackSelection& other) const
{
    return myTracks == other.myTracks && myCroppingOpacity == other.myCroppingOpacity;
}

void RkGPXTrackSelection::toXml(QDomElement& parent, const QDir& dir) const
{
    parent.setAttribute(QStringLiteral("croppingOpacity"), myCroppingOpacity);
    QDomElement group = parent.ownerDocument().createElement(QStringLiteral("gpxtrack"));
    parent.appendChild(group);
    myTracks.toXml(group, QStringLiteral("configuredTrack"), dir);
}

RkGeoPositionList RkGPXTrackSelection::allPoints() const
{
    RkGeoPositionList points;
    for (const RkGPXConfiguredTrack& track : myTracks)
        points.append(track.allPoints());
    return points;
}

QList<RkGeoPositionList> RkGPXTrackSelection::chunkedPoints() const
{
    QList<RkGeoPositionList> chunks;
    for (const RkGPXConfiguredTrack& track : myTracks)
        chunks.append(track.chunkedPoints());
    return chunks;
}

RkGeoPosition RkGPXTrackSelection::firstPoint() const
{
    return myTracks.isEmpty() ? RkGeoPosition() : myTracks.first().firstPoint();
}

RkGeoPosition RkGPXTrackSelection::lastPoint() const
{
    for (qsizetype i = myTracks.size() - 1; i >= 0; --i) {
        const RkGeoPosition last = myTracks.at(i).lastPoint();
        if (last.isValid())
            return last;
    }
    return RkGeoPosition();
}

QList<QDateTime> RkGPXTrackSelection::allTimeStamps() const
{
    QList<QDateTime> stamps;
    for (const RkGPXConfiguredTrack& track : myTracks)
        stamps.append(track.allTimeStamps());
    return stamps;
}
