#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "cropping/MutableSaliencyMap.h"
#include "data/vision/SaliencyMap.h"
#include "data/vision/SaliencyRegion.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"

// Where a crop window goes over the salient content of a photo, from a
// saliency map or its region digest; and faces marked as fully salient.
namespace tessel::layout::crop::internal {

// A cell at this value or above is salient.
inline constexpr float salientValue = 0.6f;

// Window search; results in pixels.
TESSEL_EXPORT geometry::Rect placeOverSaliency(const geometry::Size& imageSize, const geometry::Size& cropSize,
                                               const tessel::data::SaliencyMap& map);
TESSEL_EXPORT geometry::Rect placeOverSaliencyRegion(const geometry::Size& imageSize, const geometry::Size& cropSize,
                                                     const tessel::data::SaliencyRegion* region);

// Face marking; boxes are prepared relative face boxes.
TESSEL_EXPORT tessel::data::SaliencyMap addFacesToMap(const tessel::data::SaliencyMap& map,
                                                      const std::vector<geometry::Rect>& boxes);
TESSEL_EXPORT tessel::data::SaliencyRegion addFacesToRegion(const tessel::data::SaliencyRegion& region,
                                                            const std::vector<geometry::Rect>& boxes);

// Helpers.
TESSEL_EXPORT geometry::Size saliencyMapSize(const tessel::data::SaliencyMap& map);
// Map cells; nothing without a salient cell.
TESSEL_EXPORT std::optional<geometry::Rect> salientBoundingRect(const tessel::data::SaliencyMap& map);
TESSEL_EXPORT MutableSaliencyMap toMutableSaliencyMap(const tessel::data::SaliencyMap& map);
TESSEL_EXPORT std::pair<int32_t, int32_t> halfSalientCounts(const tessel::data::SaliencyMap& map, bool vertical);
TESSEL_EXPORT std::pair<int32_t, int32_t> halfMasses(const tessel::data::SaliencyRegion& region, bool vertical);
TESSEL_EXPORT std::vector<int32_t> cumulativeSums(const std::vector<int32_t>& list);
// The first start with the most weight in lines start+1 .. start+length; -1 for none.
TESSEL_EXPORT int32_t bestWindowStart(const std::vector<int32_t>& sums, int32_t length);
TESSEL_EXPORT geometry::Rect rescale(const geometry::Rect& rect, const geometry::Size& fromSize,
                                     const geometry::Size& toSize);

} // namespace tessel::layout::crop::internal
