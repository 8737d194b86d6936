#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "TesselTestHelpers.h"
#include "curation/CuratedMediaItemBuilder.h"
#include "data/vision/Categories.h"
#include "data/vision/ClipFeaturePrint.h"
#include "data/vision/FaceBuilder.h"

// Builders of curated photos for the curation and distribution tests.
namespace curationtest {

using namespace tessel;
using Configure = std::function<void(curation::CuratedMediaItemBuilder&)>;

// 2024-05-13T10:00:00Z, a Monday.
constexpr int64_t baseTime = 1715594400000;
constexpr int64_t second = 1000;
constexpr int64_t minute = 60 * second;
constexpr int64_t hour = 60 * minute;
constexpr int64_t day = 24 * hour;

// A 4000 x 3000 photo of moment "m" unless configured otherwise.
inline curation::CuratedMediaItemPtr curated(const std::string& id, int64_t timestamp = baseTime,
                                             const Configure& configure = {})
{
    curation::CuratedMediaItemBuilder builder;
    builder.setId(data::MediaId(id)).setTimestamp(timestamp).setWidth(4000).setHeight(3000).setMomentId(
        data::MomentId("m"));
    if (configure)
        configure(builder);
    return builder.build();
}

// A CLIP print in the plane of the first two axes: the similarity of two
// such prints is the cosine of the angle between them.
inline data::FeaturePrintPtr angledPrint(double degrees)
{
    std::vector<float> values(data::ClipFeaturePrint::vectorSize, 0.0f);
    const double radians = degrees * M_PI / 180.0;
    values[0] = static_cast<float>(std::cos(radians));
    values[1] = static_cast<float>(std::sin(radians));
    return std::make_shared<data::ClipFeaturePrint>(values);
}

// The angle in degrees at which two angled prints have the given similarity.
inline double angleFor(double similarity)
{
    return std::acos(similarity) * 180.0 / M_PI;
}

// 25 category probabilities, all 0.01 except the given (ordinal, value) pairs.
inline data::CategoriesPtr categoriesWith(std::initializer_list<std::pair<int, float>> values, float rest = 0.01f)
{
    std::vector<float> all(data::Categories::labelCount, rest);
    for (const auto& [label, value] : values)
        all[static_cast<size_t>(label)] = value;
    return std::make_shared<data::Categories>(all);
}

inline data::FaceListPtr facesOf(std::initializer_list<std::pair<float, float>> sizeAndQuality)
{
    auto faces = std::make_shared<data::FaceList>();
    for (const auto& [side, quality] : sizeAndQuality)
        faces->push_back(data::FaceBuilder().setBoundingBox(geometry::Rect(0.1f, 0.1f, side, side))
                             .setCaptureQuality(quality)
                             .build());
    return faces;
}

inline std::vector<std::string> idsOf(const curation::CuratedMediaItemList& items)
{
    std::vector<std::string> ids;
    for (const auto& item : items)
        ids.push_back(item->id().value());
    return ids;
}

inline QString joined(const std::vector<std::string>& ids)
{
    std::string text;
    for (const auto& id : ids)
        text += (text.empty() ? "" : ",") + id;
    return QString::fromStdString(text);
}

} // namespace curationtest
