#pragma once

#include <QDir>
#include <QDomElement>
#include <QFlags>

#include "RkGPXTrack.h"
#include "RkGPXTrackConfiguration.h"

// What differs between two configured tracks.
enum RkGPXTrackAspectFlag : int {
    GPX_ASPECT_NONE = 0,
    GPX_ASPECT_LINE_WIDTH = 1,
    GPX_ASPECT_LINE_COLOR = 2,
    GPX_ASPECT_TRACK = 4,
};
Q_DECLARE_FLAGS(RkGPXTrackAspect, RkGPXTrackAspectFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(RkGPXTrackAspect)

// A track with the configuration it is drawn with; decides the shape it is
// drawn as and the positions drawn for it.
class RKGEOLOCATION_EXPORT RkGPXConfiguredTrack : public RkGPXTrackElement
{
public:
    // An empty track with the user's default configuration.
    RkGPXConfiguredTrack();
    RkGPXConfiguredTrack(const RkGPXTrack& track, const RkGPXTrackConfiguration& configuration);
    RkGPXConfiguredTrack(const RkGPXTrackPoint& point, const RkGPXTrackConfiguration& configuration);
    RkGPXConfiguredTrack(const QDomElement& element, const QDir& dir);

    RkGPXTrack track() const { return myTrack; }
    RkGPXTrackConfiguration configuration() const { return myConfiguration; }
    QString name() const { return myTrack.name(); }
    QString description() const { return myTrack.description(); }
    QColor lineColor() const { return myConfiguration.lineColor(); }
    QColor fillColor() const { return myConfiguration.fillColor(); }
    RkDistance lineWidth() const { return myConfiguration.lineWidth(); }
    RkDistance haloWidth() const { return myConfiguration.haloWidth(); }
    RkPenStyle penStyle() const { return myConfiguration.penStyle(); }
    int smoothingStrength() const { return myConfiguration.smoothingStrength(); }
    int smoothingSteps() const { return myConfiguration.smoothingSteps(); }
    bool hasDrawOption(const RkGPXTrackDisplayOptions& options) const { return myConfiguration.hasDrawOption(options); }

    RkGPXTrackShape naturalShape() const { return myTrack.naturalShape(); }
    RkGPXTrackShape effectiveShape() const;
    RkGeoPositionList drawingPoints() const;
    // f counts points, not distance; invalid position outside the list.
    RkGeoPosition positionRelativeFromStart(double fraction) const;
    RkGPXTrackAspect differentAspects(const RkGPXConfiguredTrack& other) const;
    bool wouldChangeHaloToVisibleAgainst(const RkGPXConfiguredTrack& other) const;
    bool operator==(const RkGPXConfiguredTrack& other) const;
    bool operator!=(const RkGPXConfiguredTrack& other) const { return !(*this == other); }

    void toXml(QDomElement& parent, const QString& elementName, const QDir& dir) const;

    void setTrack(const RkGPXTrack& track) { myTrack = track; }
    void setLineColor(const QColor& color) { myConfiguration.setLineColor(color); }
    void setFillColor(const QColor& color) { myConfiguration.setFillColor(color); }
    void setLineWidth(const RkDistance& width) { myConfiguration.setLineWidth(width); }
    void setPenStyle(const RkPenStyle& style) { myConfiguration.setPenStyle(style); }
    void setSmoothingStrength(int strength) { myConfiguration.setSmoothingStrength(strength); }
    void setSmoothingSteps(int steps) { myConfiguration.setSmoothingSteps(steps); }
    // Fits the configuration to the track before storing it.
    void setConfiguration(const RkGPXTrackConfiguration& configuration);
    void autoConfigureTrackShape();

    RkGeoPositionList allPoints() const override { return myTrack.allPoints(); }
    QList<RkGeoPositionList> chunkedPoints() const override { return myTrack.chunkedPoints(); }
    bool isSinglePoint() const override { return myTrack.isSinglePoint(); }
    RkGeoPosition firstPoint() const override { return myTrack.firstPoint(); }
    RkGeoPosition lastPoint() const override { return myTrack.lastPoint(); }
    QList<QDateTime> allTimeStamps() const override { return myTrack.allTimeStamps(); }

private:
    RkGPXTrack myTrack;
    RkGPXTrackConfiguration myConfiguration;
};
