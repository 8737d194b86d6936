#include "RkGPXTrackSegment.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include "RkConcurrent.h"

RkGPXTrackSegment::RkGPXTrackSegment(const QDomElement& element)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("compressedPoints"))
            myPoints.append(decodeTrackPoints(child.text()));
        else if (tag == QLatin1String("trkpt"))
            myPoints.append(RkGPXTrackPoint(child));
        else if (tag == QLatin1String("extensions"))
            decodeGarminGPX(child);
    }
}

void RkGPXTrackSegment::toXml(QDomElement& parent) const
{
    QDomDocument document = parent.ownerDocument();
    QDomElement segment = document.createElement(QStringLiteral("trkseg"));
    QDomElement compressed = document.createElement(QStringLiteral("compressedPoints"));
    compressed.appendChild(document.createTextNode(toKml()));
    segment.appendChild(compressed);
    parent.appendChild(segment);
}

QString RkGPXTrackSegment::toKml() const
{
    QStringList texts;
    texts.reserve(myPoints.size());
    for (const RkGPXTrackPoint& point : myPoints)
        texts.append(point.toKml());
    return texts.join(QLatin1Char('\n'));
}

RkGPXTrackSegment RkGPXTrackSegment::decodeKml(const QString& text)
{
    return RkGPXTrackSegment(decodeTrackPoints(text));
}

QList<RkGPXTrackPoint> RkGPXTrackSegment::decodeTrackPoints(const QString& text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QList<RkGPXTrackPoint> points;
    for (const QString& part : text.split(whiteSpace)) {
        RkGPXTrackPoint point = RkGPXTrackPoint::decodeKml(part);
        if (!point.isNull())
            points.append(std::move(point));
    }
    return points;
}

void RkGPXTrackSegment::decodeGarminGPX(const QDomElement& extensions)
{
    const QDomElement routePoints = extensions.firstChildElement(QStringLiteral("gpxx:RoutePointExtension"));
    for (QDomElement point = routePoints.firstChildElement(QStringLiteral("gpxx:rpt")); !point.isNull();
         point = point.nextSiblingElement(QStringLiteral("gpxx:rpt")))
        myPoints.append(RkGPXTrackPoint(point));
}

RkGeoPositionList RkGPXTrackSegment::collectBlock(const RkIntRange& range) const
{
    RkGeoPositionList positions;
    if (!range.isValid() || range.minimum() < 0 || range.maximum() >= myPoints.size())
        return positions;
    positions.reserve(range.maximum() - range.minimum() + 1);
    for (int i = range.minimum(); i <= range.maximum(); ++i)
        positions.append(myPoints.at(i).position());
    return positions;
}

bool RkGPXTrackSegment::weAreaRunningInMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

RkGeoPositionList RkGPXTrackSegment::allPoints() const
{
    RkGeoPositionList positions;
    positions.reserve(myPoints.size());
    for (const RkGPXTrackPoint& point : myPoints)
        positions.append(point.position());
    return positions;
}

QList<RkGeoPositionList> RkGPXTrackSegment::chunkedPoints() const
{
    const RkIntRange all(0, count() - 1);
    if (!weAreaRunningInMainThread())
        return {collectBlock(all)};
    if (myPoints.isEmpty())
        return {};
    return RkConcurrent::blockingMapped(all.splitEvenlyForCpuCores(),
                                        [this](const RkIntRange& block) { return collectBlock(block); });
}

RkGeoPosition RkGPXTrackSegment::firstPoint() const
{
    return myPoints.isEmpty() ? RkGeoPosition() : myPoints.first().position();
}

RkGeoPosition RkGPXTrackSegment::lastPoint() const
{
    return myPoints.isEmpty() ? RkGeoPosition() : myPoints.last().position();
}

QList<QDateTime> RkGPXTrackSegment::allTimeStamps() const
{
    QList<QDateTime> stamps;
    stamps.reserve(myPoints.size());
    for (const RkGPXTrackPoint& point : myPoints)
        stamps.append(point.timeStamp());
    return stamps;
}
