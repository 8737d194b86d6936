#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "base/InvalidArgument.h"
#include "curation/internal/similarity/Scene.h"
#include "data/ids/MediaId.h"
#include "data/ids/MomentId.h"
#include "data/vision/FeaturePrint.h"
#include "util/VectorFunctions.h"

namespace tessel::curation::internal::similarity {

// Cuts a collection, in capture order, into scenes: runs of consecutive shots
// of one moment whose content changes little from one shot to the next.
template <typename T>
class SceneDetector
{
public:
    static constexpr double lowerSimilarityBound = 0.37;
    static constexpr double upperSimilarityBound = 0.67;
    static constexpr double thresholdMargin = 0.02;
    static constexpr int32_t windowRadius = 2;

    using IdSelector = std::function<const tessel::data::MediaId&(const T&)>;
    using TimestampSelector = std::function<int64_t(const T&)>;
    using MomentIdSelector = std::function<const tessel::data::MomentId&(const T&)>;
    using FeaturePrintSelector = std::function<const tessel::data::FeaturePrint*(const T&)>;

    SceneDetector(IdSelector idSelector, TimestampSelector timestampSelector, MomentIdSelector momentIdSelector,
                  FeaturePrintSelector featurePrintSelector)
        : myIdSelector(std::move(idSelector)),
          myTimestampSelector(std::move(timestampSelector)),
          myMomentIdSelector(std::move(momentIdSelector)),
          myFeaturePrintSelector(std::move(featurePrintSelector))
    {
    }

    std::vector<Scene<T>> process(const std::vector<T>& values) const
    {
        std::vector<T> sorted = values;
        std::stable_sort(sorted.begin(), sorted.end(), [this](const T& a, const T& b) {
            const int64_t ta = myTimestampSelector(a);
            const int64_t tb = myTimestampSelector(b);
            if (ta != tb)
                return ta < tb;
            return myIdSelector(a) < myIdSelector(b);
        });
        const auto groups = util::internal::splitAtBreaks(
            sorted, windowRadius, [this](const T& a, const T& b) { return similarity(a, b); },
            [this](double pairSimilarity, std::span<const double> window, const T& a, const T& b) {
                return threshold(pairSimilarity, window, a, b);
            });
        std::vector<Scene<T>> scenes;
        scenes.reserve(groups.size());
        for (const std::vector<T>& group : groups)
            scenes.push_back(createScene(group));
        return scenes;
    }

    // The cosine similarity of the two feature prints; -1.0 unless both have comparable ones.
    double similarity(const T& a, const T& b) const
    {
        const tessel::data::FeaturePrint* printA = myFeaturePrintSelector(a);
        const tessel::data::FeaturePrint* printB = myFeaturePrintSelector(b);
        if (!printA || !printB)
            return -1.0;
        return printA->similarity(printB);
    }

    // True when a new scene starts between a and b.
    bool threshold(double pairSimilarity, std::span<const double> window, const T& a, const T& b) const
    {
        if (!(myMomentIdSelector(a) == myMomentIdSelector(b)))
            return true;
        // The pair's own similarity is the measure the splitter just computed.
        if (pairSimilarity < lowerSimilarityBound)
            return true;
        if (pairSimilarity > upperSimilarityBound)
            return false;
        double sum = 0.0;
        for (double value : window)
            sum += value;
        const double average = sum / static_cast<double>(window.size());
        const double t = std::max(average - thresholdMargin, lowerSimilarityBound);
        return t > pairSimilarity;
    }

private:
    Scene<T> createScene(const std::vector<T>& group) const
    {
        if (group.empty())
            throw tessel::internal::InvalidArgument("Can't create scene from an empty list of values.");
        std::vector<tessel::data::MediaId> ids;
        ids.reserve(group.size());
        for (const T& value : group)
            ids.push_back(myIdSelector(value));
        return Scene<T>(tessel::data::SceneId::fromMediaIds(ids), group);
    }

    IdSelector myIdSelector;
    TimestampSelector myTimestampSelector;
    MomentIdSelector myMomentIdSelector;
    FeaturePrintSelector myFeaturePrintSelector;
};

} // namespace tessel::curation::internal::similarity
