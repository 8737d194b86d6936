#pragma once

#include <cstdint>
#include <optional>

#include "TesselExport.h"
#include "data/moments/Event.h"
#include "data/quality/ImageQualitySmiley.h"
#include "data/vision/ConvenienceClassification.h"
#include "geometry/geo/Coordinate.h"

// Data-model functions of the exported function table.
namespace tessel::entries {

struct DataSlots
{
    static constexpr int32_t smileyOrdinal = 822;
    static constexpr int32_t isConvenience = 823;
    static constexpr int32_t distanceInKilometers = 824;
    static constexpr int32_t coordinateDistanceTo = 825;
    static constexpr int32_t eventHasCoordinates = 826;
    static constexpr int32_t eventIsAtSameLocation = 827;
    static constexpr int32_t eventIsInSameRegion = 828;
};

TESSEL_EXPORT int32_t smileyOrdinal(data::ImageQualitySmiley smiley);
// Strictly above 0.6629.
TESSEL_EXPORT bool isConvenience(const data::ConvenienceClassification& classification);
// Haversine on degrees, twice the mean earth radius 12742.0176 km.
TESSEL_EXPORT double distanceInKilometers(const data::Coordinate& a, const data::Coordinate& b);
TESSEL_EXPORT std::optional<double> distanceTo(const data::Coordinate& from, const std::optional<data::Coordinate>& to);
TESSEL_EXPORT bool hasCoordinates(const data::Event& event);
// Within 80 m of the event's location (inclusive).
TESSEL_EXPORT bool isAtSameLocation(const data::Event& event, const std::optional<data::Coordinate>& coordinate);
// Within 30 km of the event's location (inclusive).
TESSEL_EXPORT bool isInSameRegion(const data::Event& event, const std::optional<data::Coordinate>& coordinate);

} // namespace tessel::entries
