#pragma once

#include <cstdint>

#include "TesselExport.h"
#include "curation/CuratedMediaItem.h"
#include "curation/internal/DateTime.h"

// Small questions the ranking and selection code asks about one photo.
namespace tessel::curation::internal {

// An inclusive range of whole hours of the day.
struct HourRange
{
    int32_t first;
    int32_t last;
    bool contains(int32_t hour) const { return hour >= first && hour <= last; }
};

inline constexpr HourRange morningHours{5, 11};
inline constexpr HourRange afternoonHours{12, 16};
inline constexpr HourRange eveningHours{17, 20};
inline constexpr HourRange nightHours{21, 23};
inline constexpr HourRange afterMidnightHours{0, 4};

// The first present value of rank in scene, score in scene and aesthetics score; else 0.
TESSEL_EXPORT float mediaScore(const CuratedMediaItem& item);
// Convenience confidence strictly above 0.6629.
TESSEL_EXPORT bool isConvenience(const tessel::data::VisionDescriptors& item);
// A measured photo (not a graphic) with a sharpness below 1.6.
TESSEL_EXPORT bool isBlurry(const tessel::data::VisionDescriptors& item);
// Neither side above 1600 pixels, after undoing a digital zoom of 1 or more.
TESSEL_EXPORT bool isLowResolution(const tessel::data::MediaItem& item);
TESSEL_EXPORT DateTime dateTime(const tessel::data::MediaItem& item);

// x rounded to k decimals, halves up; fails as an invalid argument for NaN.
TESSEL_EXPORT float roundTo(float x, int32_t k);
// floor(x + 0.5) as a 32-bit integer, clamped to its range; fails for NaN.
TESSEL_EXPORT int32_t roundHalfUp(float x);

} // namespace tessel::curation::internal
