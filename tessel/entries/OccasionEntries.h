#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "curation/internal/occasion/ClassificationAdjuster.h"
#include "curation/internal/occasion/OccasionClassificationConfig.h"
#include "curation/internal/occasion/RevisedCategories.h"

// The occasion-classification entries of the exported function table.
namespace tessel::entries {

struct OccasionSlots
{
    static constexpr int32_t adjusterCreate = 186;
    static constexpr int32_t adjusterConfig = 187;
    static constexpr int32_t adjust = 188;
    static constexpr int32_t configCreate = 190;
    static constexpr int32_t firstLabel = 191; // the 25 labels at 191 to 215, in ordinal order
    static constexpr int32_t labelText = 217;
    static constexpr int32_t revisedCategoriesCreate = 219;
    static constexpr int32_t revisedCategoriesLabels = 220;
    static constexpr int32_t revisedCategoriesVector = 221;
    static constexpr int32_t revisedCategoriesProbabilities = 222;
    static constexpr int32_t revisedCategoriesSetProbabilities = 223;
    static constexpr int32_t revisedCategoriesCopy = 225;
    static constexpr int32_t revisedCategoriesEquals = 226;
    static constexpr int32_t revisedCategoriesHash = 227;
    static constexpr int32_t revisedCategoriesText = 228;
};

using curation::internal::occasion::ClassificationAdjuster;
using curation::internal::occasion::OccasionClassificationConfig;
using curation::internal::occasion::RevisedCategories;

TESSEL_EXPORT std::shared_ptr<const OccasionClassificationConfig> createOccasionClassificationConfig();
TESSEL_EXPORT std::shared_ptr<ClassificationAdjuster>
createClassificationAdjuster(std::shared_ptr<const OccasionClassificationConfig> config);
// The revised categories and the labels the time rules collected; no
// categories fail with the null-value failure.
TESSEL_EXPORT std::pair<RevisedCategories, std::vector<RevisedCategories::Labels>>
adjust(ClassificationAdjuster& adjuster, std::optional<int64_t> timestamp, const data::CategoriesPtr& categories);
// The label of the entry at the slot's position (191 + ordinal).
TESSEL_EXPORT RevisedCategories::Labels labelAt(int32_t ordinal);
TESSEL_EXPORT std::string labelText(RevisedCategories::Labels label);
TESSEL_EXPORT RevisedCategories createRevisedCategories(std::vector<float> originalProbabilityVector);

} // namespace tessel::entries
