#include "RkGPXConfiguredTrack.h"

#include <cmath>

#include "RkGeoLocationSettings.h"

RkGPXConfiguredTrack::RkGPXConfiguredTrack()
    : myConfiguration(RkGeoLocationSettings::instance()->defaultTrackConfiguration())
{
}

RkGPXConfiguredTrack::RkGPXConfiguredTrack(const RkGPXTrack& track, const RkGPXTrackConfiguration& configuration)
    : myTrack(track), myConfiguration(configuration)
{
    autoConfigureTrackShape();
}

RkGPXConfiguredTrack::RkGPXConfiguredTrack(const RkGPXTrackPoint& point, const RkGPXTrackConfiguration& configuration)
    : myTrack(point), myConfiguration(configuration)
{
    autoConfigureTrackShape();
}

RkGPXConfiguredTrack::RkGPXConfiguredTrack(const QDomElement& element, const QDir& dir)
    : myTrack(element.firstChildElement(QStringLiteral("trk")), dir),
      myConfiguration(RkGPXTrackConfiguration::fromXml(element))
{
}

RkGPXTrackShape RkGPXConfiguredTrack::effectiveShape() const
{
    if (naturalShape() == GPX_SHAPE_POINT)
        return GPX_SHAPE_POINT;
    if (myConfiguration.trackShape() == GPX_SHAPE_AUTO)
        return myTrack.shape();
    return myConfiguration.trackShape();
}

RkGeoPosition RkGPXConfiguredTrack::positionRelativeFromStart(double fraction) const
{
    const RkGeoPositionList points = allPoints();
    const RkGPXTrackShape shape = effectiveShape();
    if (shape == GPX_SHAPE_HOP || shape == GPX_SHAPE_POLYGON)
        return points.boundingBox().center();
    const double index = std::round((points.size() - 1) * fraction);
    if (!(index >= 0.0 && index < double(points.size())))
        return RkGeoPosition();
    return points.at(qsizetype(index));
}

RkGeoPositionList RkGPXConfiguredTrack::drawingPoints() const
{
    const RkGPXTrackShape effective = effectiveShape();
    const RkGPXTrackShape natural = naturalShape();
    if (effective != natural && effective == GPX_SHAPE_POINT) {
        if (natural == GPX_SHAPE_POLYGON)
            return RkGeoPositionList({allPoints().center()});
        return RkGeoPositionList({positionRelativeFromStart(0.5)});
    }
    return allPoints();
}

RkGPXTrackAspect RkGPXConfiguredTrack::differentAspects(const RkGPXConfiguredTrack& other) const
{
    RkGPXTrackAspect aspects = GPX_ASPECT_NONE;
    if (lineWidth() != other.lineWidth())
        aspects |= GPX_ASPECT_LINE_WIDTH;
    if (lineColor() != other.lineColor())
        aspects |= GPX_ASPECT_LINE_COLOR;
    if (myTrack != other.myTrack)
        aspects |= GPX_ASPECT_TRACK;
    return aspects;
}

bool RkGPXConfiguredTrack::wouldChangeHaloToVisibleAgainst(const RkGPXConfiguredTrack& other) const
{
    return myConfiguration.wouldChangeHaloToVisibleAgainst(other.myConfiguration);
}

bool RkGPXConfiguredTrack::operator==(const RkGPXConfiguredTrack& other) const
{
    return myTrack == other.myTrack && myConfiguration == other.myConfiguration;
}

void RkGPXConfiguredTrack::toXml(QDomElement& parent, const QString& elementName, const QDir& dir) const
{
    QDomElement element = parent.ownerDocument().createElement(elementName);
    parent.appendChild(element);
    myTrack.toXml(element, dir);
    myConfiguration.toXml(element);
}

void RkGPXConfiguredTrack::setConfiguration(const RkGPXTrackConfiguration& configuration)
{
    RkGPXTrackConfiguration adapted = configuration;
    if (naturalShape() == GPX_SHAPE_POINT) {
        adapted.setTrackShape(GPX_SHAPE_POINT);
        if (adapted.markerShape().isNull())
            adapted.setMarkerShape(myConfiguration.markerShape().isNull() ? RkGPXMarkerShape(GPX_MARKER_CIRCLE)
                                                                          : myConfiguration.markerShape());
    } else if (configuration.trackShape() == GPX_SHAPE_UNKNOWN) {
        adapted.setTrackShape(myConfiguration.trackShape());
    }
    myConfiguration = adapted;
}

void RkGPXConfiguredTrack::autoConfigureTrackShape()
{
    const RkGPXTrackShape shape = myConfiguration.trackShape();
    if (shape == GPX_SHAPE_UNKNOWN || shape.matches(GPX_SHAPE_AUTO))
        myConfiguration.setTrackShape(naturalShape());
}
