#include "curation/internal/occasion/OccasionAggregator.h"

#include <algorithm>
#include <cmath>

#include "curation/internal/FloatOrder.h"

namespace tessel::curation::internal::occasion {

namespace {

template <typename K>
void sortByValueDescending(std::vector<std::pair<K, float>>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return compareFloat(a.second, b.second) > 0; });
}

} // namespace

std::vector<Occasion> OccasionAggregator::aggregate(std::vector<RevisedCategories>& revised) const
{
    const auto first = getAverageRankingVector(revised);
    float genericShare = 0.0f;
    for (Label label : myConfig->genericLabels())
        if (const float* value = first.find(label))
            genericShare += *value;
    const bool genericDominates = genericShare >= myConfig->genericShareLimit();
    if (!genericDominates)
        for (auto& element : revised)
            for (Label label : myConfig->genericLabels())
                element.probabilities().put(label, 0.0f);

    const auto average = getAverageRankingVector(revised);
    float top = 0.0f;
    bool first_ = true;
    for (const auto& entry : average) {
        top = first_ ? entry.second : maxFloat(top, entry.second);
        first_ = false;
    }
    const auto n = static_cast<int32_t>(revised.size());
    bool general;
    if (!(top >= myConfig->minimumTopProbability()) && !std::isnan(top))
        general = true;
    else if (genericDominates)
        general = true;
    else if (n < myConfig->minimumPhotoCount() && !(top >= myConfig->dominantTopProbability()))
        general = true;
    else
        general = false;
    if (general)
        return toOccasions(getGeneralProbabilities(average), Occasion::OccasionSource::GeneralImageContent);
    return toOccasions(average, Occasion::OccasionSource::ImageContent);
}

OrderedMap<OccasionAggregator::Label, float>
OccasionAggregator::getAverageRankingVector(const std::vector<RevisedCategories>& revised) const
{
    float sums[RevisedCategories::labelCount] = {};
    for (const auto& element : revised)
        for (const auto& [label, value] : element.probabilities())
            sums[static_cast<int32_t>(label)] = value + sums[static_cast<int32_t>(label)];
    float total = 0.0f;
    for (float sum : sums)
        total += sum;
    std::vector<std::pair<Label, float>> entries;
    for (Label label : RevisedCategories::allLabels())
        entries.emplace_back(label, sums[static_cast<int32_t>(label)] / total);
    sortByValueDescending(entries);
    OrderedMap<Label, float> result;
    result.entries() = std::move(entries);
    return result;
}

OrderedMap<OccasionAggregator::General, float>
OccasionAggregator::getGeneralProbabilities(const OrderedMap<Label, float>& average) const
{
    OrderedMap<General, float> sums;
    for (const auto& [label, value] : average) {
        const General general = *myConfig->generalOccasionMapping().find(label);
        if (float* present = sums.find(general))
            *present = *present + value;
        else
            sums.put(general, value);
    }
    float total = 0.0f;
    for (const auto& entry : sums)
        total += entry.second;
    std::vector<std::pair<General, float>> entries;
    for (const auto& [general, sum] : sums)
        entries.emplace_back(general, sum / total);
    sortByValueDescending(entries);
    OrderedMap<General, float> result;
    result.entries() = std::move(entries);
    return result;
}

std::vector<Occasion> OccasionAggregator::toOccasions(const OrderedMap<Label, float>& probabilities,
                                                      Occasion::OccasionSource source) const
{
    std::vector<std::pair<std::string, float>> keyed;
    for (const auto& [label, p] : probabilities)
        keyed.emplace_back(RevisedCategories::displayName(label), p);
    return toOccasions(keyed, source);
}

std::vector<Occasion> OccasionAggregator::toOccasions(const OrderedMap<General, float>& probabilities,
                                                      Occasion::OccasionSource source) const
{
    std::vector<std::pair<std::string, float>> keyed;
    for (const auto& [general, p] : probabilities)
        keyed.emplace_back(tessel::data::GeneralOccasionVector::label(general), p);
    return toOccasions(keyed, source);
}

std::vector<Occasion> OccasionAggregator::toOccasions(const std::vector<std::pair<std::string, float>>& probabilities,
                                                      Occasion::OccasionSource source) const
{
    std::vector<Occasion> result;
    float cumulative = 0.0f;
    for (const auto& [keyword, p] : probabilities) {
        if (!(p >= myConfig->minimumOccasionProbability()))
            break;
        const float scaled = std::floor(p * 100.0f + 0.5f);
        result.emplace_back(keyword, static_cast<int32_t>(scaled), source);
        cumulative = cumulative + p;
        if (cumulative >= myConfig->cumulativeProbabilityLimit())
            break;
    }
    return result;
}

} // namespace tessel::curation::internal::occasion
