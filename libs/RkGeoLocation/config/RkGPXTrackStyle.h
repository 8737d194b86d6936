#pragma once

#include "RkGPXTrackConfiguration.h"

// A KML "Style" element as a track configuration, with its identifier.
class RKGEOLOCATION_EXPORT RkGPXTrackStyle
{
public:
    RkGPXTrackStyle(const QString& styleId, const RkGPXTrackConfiguration& configuration)
        : myStyleId(styleId), myConfiguration(configuration)
    {
    }
    virtual ~RkGPXTrackStyle() = default;

    QString styleId() const { return myStyleId; }
    RkGPXTrackConfiguration styleValues() const { return myConfiguration; }
    static RkGPXTrackStyle fromKml(const QDomElement& style)
    {
        return RkGPXTrackStyle(style.attribute(QStringLiteral("id")), RkGPXTrackConfiguration::fromKml(style));
    }

private:
    QString myStyleId;
    RkGPXTrackConfiguration myConfiguration;
};
