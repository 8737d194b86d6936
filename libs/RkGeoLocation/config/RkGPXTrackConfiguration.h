#pragma once

#include <QColor>
#include <QDebug>
#include <QDomElement>

#include "RkDistance.h"
#include "RkGPXMarkerShape.h"
#include "RkGPXTrackDisplayOptions.h"
#include "RkGPXTrackShape.h"
#include "RkGeoLocationExport.h"
#include "RkPenStyle.h"

// How one GPS track is drawn: line, area, halo, markers, shape and smoothing.
// Any value is accepted as it is.
class RKGEOLOCATION_EXPORT RkGPXTrackConfiguration
{
public:
    RkGPXTrackConfiguration(const QColor& lineColor, const RkDistance& lineWidth, const QColor& fillColor,
                            const RkDistance& haloWidth, const RkGPXTrackDisplayOptions& displayOptions,
                            const RkGPXMarkerShape& markerShape, const RkGPXTrackShape& trackShape,
                            const RkPenStyle& penStyle, int smoothingStrength, int smoothingSteps);
    virtual ~RkGPXTrackConfiguration() = default;

    static RkGPXTrackConfiguration defaultValue();
    // The user's default, from the map settings.
    static RkGPXTrackConfiguration currentDefaultConfiguration();
    static QColor multiplyAlpha(const QColor& color, double factor);

    QColor lineColor() const { return myLineColor; }
    RkDistance lineWidth() const { return myLineWidth; }
    RkPenStyle penStyle() const { return myPenStyle; }
    QColor fillColor() const { return myFillColor; }
    RkDistance haloWidth() const { return myHaloWidth; }
    RkGPXTrackDisplayOptions currentDisplayOptions() const { return myDisplayOptions; }
    RkGPXMarkerShape markerShape() const { return myMarkerShape; }
    RkGPXTrackShape trackShape() const { return myTrackShape; }
    int smoothingStrength() const { return mySmoothingStrength; }
    int smoothingSteps() const { return mySmoothingSteps; }

    // Each returns whether the value changed.
    bool setLineColor(const QColor& color);
    bool setLineWidth(const RkDistance& width);
    bool setPenStyle(const RkPenStyle& style);
    bool setFillColor(const QColor& color);
    bool setHaloWidth(const RkDistance& width);
    bool setCurrentDisplayOptions(const RkGPXTrackDisplayOptions& options);
    bool setMarkerShape(const RkGPXMarkerShape& shape);
    bool setTrackShape(const RkGPXTrackShape& shape);
    bool setSmoothingStrength(int strength);
    bool setSmoothingSteps(int steps);

    bool hasDrawOption(const RkGPXTrackDisplayOptions& options) const { return myDisplayOptions.matches(options); }
    bool wouldChangeHaloToVisibleAgainst(const RkGPXTrackConfiguration& other) const;
    bool operator==(const RkGPXTrackConfiguration& other) const;
    bool operator!=(const RkGPXTrackConfiguration& other) const { return !(*this == other); }

    void toXml(QDomElement& element) const;
    static RkGPXTrackConfiguration fromXml(const QDomElement& element);
    QString serialize() const;
    static RkGPXTrackConfiguration deserialize(const QString& text);
    static RkGPXTrackConfiguration fromKml(const QDomElement& style);
    static QColor decodeColor(const QDomElement& element);
    static double decodeWidth(const QDomElement& element);

private:
    QColor myLineColor;
    RkDistance myLineWidth;
    RkPenStyle myPenStyle;
    QColor myFillColor;
    RkDistance myHaloWidth;
    RkGPXTrackDisplayOptions myDisplayOptions;
    RkGPXMarkerShape myMarkerShape;
    RkGPXTrackShape myTrackShape;
    int mySmoothingStrength;
    int mySmoothingSteps;
};

RKGEOLOCATION_EXPORT QDebug operator<<(QDebug debug, const RkGPXTrackConfiguration& configuration);
