#include "entries/OccasionEntries.h"

#include "base/IndexOutOfRange.h"

namespace tessel::entries {

std::shared_ptr<const OccasionClassificationConfig> createOccasionClassificationConfig()
{
    return std::make_shared<const OccasionClassificationConfig>();
}

std::shared_ptr<ClassificationAdjuster> createClassificationAdjuster(std::shared_ptr<const OccasionClassificationConfig> config)
{
    return std::make_shared<ClassificationAdjuster>(std::move(config));
}

std::pair<RevisedCategories, std::vector<RevisedCategories::Labels>>
adjust(ClassificationAdjuster& adjuster, std::optional<int64_t> timestamp, const data::CategoriesPtr& categories)
{
    return adjuster.adjust(timestamp, categories);
}

RevisedCategories::Labels labelAt(int32_t ordinal)
{
    const auto labels = RevisedCategories::allLabels();
    if (ordinal < 0 || size_t(ordinal) >= labels.size())
        throw tessel::internal::IndexOutOfRange("Index " + std::to_string(ordinal) + " out of bounds for length "
                                                + std::to_string(labels.size()));
    return labels[size_t(ordinal)];
}

std::string labelText(RevisedCategories::Labels label)
{
    return RevisedCategories::displayName(label);
}

RevisedCategories createRevisedCategories(std::vector<float> originalProbabilityVector)
{
    return RevisedCategories(std::move(originalProbabilityVector));
}

} // namespace tessel::entries
