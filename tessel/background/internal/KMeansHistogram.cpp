#include "background/internal/KMeansHistogram.h"

#include "background/color/ColorSearch.h"
#include "background/internal/XorWowRandom.h"
#include "base/InvalidArgument.h"

namespace tessel::background::internal {

using vision::internal::color::ColorValue;
using vision::internal::image::ColorCounts;
using vision::internal::image::Histogram;

std::vector<ColorValue> KMeansHistogram::cluster(const Histogram& histogram) const
{
    if (histogram.counts().empty())
        return {};
    std::vector<ColorValue> centres = histogram.colorValues();
    if (myClusterCount < 0)
        throw tessel::internal::InvalidArgument("Requested element count " + std::to_string(myClusterCount)
                                                + " is less than zero.");
    XorWowRandom random(seed);
    random.shuffle(centres);
    if (centres.size() > size_t(myClusterCount))
        centres.erase(centres.begin() + myClusterCount, centres.end());

    for (int32_t round = 0;; ++round) {
        std::vector<ColorCounts> groups(centres.size());
        for (const auto& [colour, count] : histogram.counts().entries())
            groups[vision::internal::color::findNearestColorIndex(centres, colour)].put(colour, count);
        std::vector<ColorValue> next;
        for (ColorCounts& group : groups)
            if (!group.empty())
                next.push_back(Histogram(std::move(group), histogram.colorModel()).average());
        bool converged = true;
        for (size_t i = 0; i < next.size() && converged; ++i)
            converged = next[i].distance(centres[i]) < 0.001f;
        if (converged || round + 1 > myMaxIterations)
            return next;
        centres = std::move(next);
    }
}

} // namespace tessel::background::internal
