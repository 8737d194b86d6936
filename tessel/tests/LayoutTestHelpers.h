#pragma once

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "geometry/MeasurementUnit.h"
#include "layout/composition/bric/BricItemCreator.h"
#include "layout/composition/bric/BricNode.h"
#include "layout/composition/data/LayoutDescription.h"

// Page descriptions of seeded random photo sets for the layout tests.
namespace layouttest {

using namespace tessel::layout::composition;

struct PhotoSet
{
    std::vector<std::pair<int, int>> sizes;
};

// count photos of varied shapes (portrait, landscape, square, panorama), reproducible from the seed.
inline PhotoSet randomPhotos(int count, unsigned seed)
{
    static const std::pair<int, int> shapes[] = {{4000, 3000}, {3000, 4000}, {3000, 3000}, {6000, 2000},
                                                 {2000, 3000}, {5000, 2800}, {2400, 3600}, {3600, 2400}};
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> pick(0, 7);
    PhotoSet set;
    for (int i = 0; i < count; ++i)
        set.sizes.push_back(shapes[pick(generator)]);
    return set;
}

struct PageOptions
{
    float width = 2100.0f;
    float height = 2970.0f;
    float spacing = 0.0f;
    float padding = 0.0f;
    bool forceFull = false;
    int64_t seed = 32435345;
    int fixedEvery = 0; // every n-th photo keeps its aspect ratio exactly
};

inline data::LayoutDescription page(const PhotoSet& photos, const PageOptions& o)
{
    return data::LayoutDescription::Builder()
        .layoutConfiguration(tessel::geometry::MeasurementUnit::TENTH_MM, o.width, o.height, 72.0f,
                             [&](data::LayoutConfiguration::Builder& b) {
                                 b.setSpacing(o.spacing).setPadding(o.padding).setForceToCanvasSize(o.forceFull);
                                 b.setSeed(o.seed).setId("page");
                             })
        .layoutItems([&](data::LayoutItems::Builder& b) {
            for (size_t i = 0; i < photos.sizes.size(); ++i) {
                std::string id = "p" + std::to_string(100 + i);
                b.addImage(id, "m" + std::to_string(100 + i), static_cast<float>(photos.sizes[i].first),
                           static_cast<float>(photos.sizes[i].second));
                if (o.fixedEvery > 0 && i % static_cast<size_t>(o.fixedEvery) == 0)
                    b.setAspectRatioAsFixed(id, true);
            }
        })
        .build();
}

// The placed leaves with their rectangles, in pre-order.
inline std::vector<bric::BricNode*> placed(bric::BricNode& root)
{
    return bric::filterValidLeafs(root);
}

} // namespace layouttest
