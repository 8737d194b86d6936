#include "entries/DataEntries.h"

#include <cmath>

namespace tessel::entries {

namespace {

bool within(const data::Event& event, const std::optional<data::Coordinate>& coordinate, double limit)
{
    const std::optional<data::Coordinate> location = event.coordinate();
    return location && coordinate && distanceInKilometers(*location, *coordinate) <= limit;
}

} // namespace

int32_t smileyOrdinal(data::ImageQualitySmiley smiley)
{
    return int32_t(smiley);
}

bool isConvenience(const data::ConvenienceClassification& classification)
{
    return classification.confidence() > 0.6629f;
}

double distanceInKilometers(const data::Coordinate& a, const data::Coordinate& b)
{
    constexpr double radians = 0.017453292519943295;
    const double dLat = (b.lat() - a.lat()) * radians, dLon = (b.lon() - a.lon()) * radians;
    const double sLat = std::sin(dLat / 2), sLon = std::sin(dLon / 2);
    const double h = sLat * sLat + std::cos(a.lat() * radians) * std::cos(b.lat() * radians) * sLon * sLon;
    return std::asin(std::sqrt(h)) * 12742.0176;
}

std::optional<double> distanceTo(const data::Coordinate& from, const std::optional<data::Coordinate>& to)
{
    if (!to)
        return std::nullopt;
    return distanceInKilometers(from, *to);
}

bool hasCoordinates(const data::Event& event)
{
    for (const auto& item : event.mediaItems())
        if (item->coordinate())
            return true;
    return false;
}

bool isAtSameLocation(const data::Event& event, const std::optional<data::Coordinate>& coordinate)
{
    return within(event, coordinate, 0.08);
}

bool isInSameRegion(const data::Event& event, const std::optional<data::Coordinate>& coordinate)
{
    return within(event, coordinate, 30.0);
}

} // namespace tessel::entries
