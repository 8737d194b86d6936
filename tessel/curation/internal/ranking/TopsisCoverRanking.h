#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "curation/Ranking.h"

namespace tessel::curation::internal::ranking {

class TopsisReranker;

// Orders cover candidates: convenience shots dropped, the rest scored by
// TOPSIS over 14 criteria, reranked in rounds by category and moment, the
// head spread over moments and categories, unwanted categories removed and
// one photo per requested aspect ratio put in front. One instance per request.
class TESSEL_EXPORT TopsisCoverRanking
{
public:
    static constexpr int32_t criterionCount = 14;
    using Matrix = std::vector<std::vector<float>>;

    TopsisCoverRanking();

    Ranking computeRanking(const CuratedMediaItemList& items, const std::vector<float>& aspectRatios,
                           const CuratedMediaItemList& smartSelection);

    // The dominant top labels of a set with their shares: one to three pairs, never empty.
    static std::vector<std::pair<int32_t, float>> getMainCategories(const CuratedMediaItemList& items);
    // The first label holding the largest probability; 0 without categories.
    static int32_t topLabelIndex(const CuratedMediaItem& item);
    // The probability of a label (by ordinal); nothing without categories.
    static std::optional<float> probability(const CuratedMediaItem& item, int32_t label);

    // One row per criterion, one column per photo; rewrites the category directions.
    Matrix buildDecisionMatrix(const CuratedMediaItemList& items);
    // The smart-selected photos with their closeness scores, best first.
    std::vector<std::pair<CuratedMediaItemPtr, float>> filterAndSortTopsis(const CuratedMediaItemList& items,
                                                                           const CuratedMediaItemList& smartSelection);

    const std::array<float, criterionCount>& criterionDirections() const { return myCriterionDirections; }
    const std::array<bool, criterionCount>& rescaledCriteria() const { return myRescaledCriteria; }

    static const std::array<float, criterionCount>& criterionWeights();
    static const std::array<float, 6>& ratingFactors();
    static const std::vector<int32_t>& excludedMainCategoryLabels();
    // (label ordinal, threshold) in table order.
    static const std::vector<std::pair<int32_t, float>>& unwantedCategoryThresholds();
    // (criterion index, label ordinal) of the seven category criteria.
    static const std::vector<std::pair<int32_t, int32_t>>& categoryCriteria();
    static const TopsisReranker& reranker();

private:
    std::array<float, criterionCount> myCriterionDirections;
    std::array<bool, criterionCount> myRescaledCriteria;
};

} // namespace tessel::curation::internal::ranking
