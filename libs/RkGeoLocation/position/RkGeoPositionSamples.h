#pragma once

#include <QHash>

#include "RkGeoPosition.h"
#include "RkSingleton.h"

enum RkGeoPositionSamplesEnum {
    GEO_SAMPLE_REYKJAVIK = 0,
    GEO_SAMPLE_BREMEN,
    GEO_SAMPLE_WELLINGTON,
    GEO_SAMPLE_SYDNEY,
    GEO_SAMPLE_NEW_YORK,
    GEO_SAMPLE_LOS_ANGELES,
    GEO_SAMPLE_HONOLULU,
    GEO_SAMPLE_POLYNESIA,
    GEO_SAMPLE_GREENWICH,
    GEO_SAMPLE_WINDHOEK,
    GEO_SAMPLE_HELSINKI,
    GEO_SAMPLE_GIBRALTAR,
    GEO_SAMPLE_PASSAU,
};

// Named places spread over the globe, for trying maps and tracks out.
class RKGEOLOCATION_EXPORT RkGeoPositionSamples : public RkSingleton<RkGeoPositionSamples>
{
    friend class RkSingleton<RkGeoPositionSamples>;

public:
    void setupInstance() override {}
    virtual ~RkGeoPositionSamples() = default;

    RkGeoPosition position(const RkGeoPositionSamplesEnum& sample) const;
    RkLatitude latitude(const RkGeoPositionSamplesEnum& sample) const { return position(sample).latitude(); }
    RkLongitude longitude(const RkGeoPositionSamplesEnum& sample) const { return position(sample).longitude(); }
    QString name(const RkGeoPositionSamplesEnum& sample) const;

private:
    RkGeoPositionSamples();
    QHash<RkGeoPositionSamplesEnum, RkGeoPosition> myPositions;
};
