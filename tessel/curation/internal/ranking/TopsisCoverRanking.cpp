#include "curation/internal/ranking/TopsisCoverRanking.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "curation/internal/CurationItemHelpers.h"
#include "curation/internal/FloatOrder.h"
#include "curation/internal/data/ShuffleGroup.h"
#include "curation/internal/data/TopsisRankingItem.h"
#include "curation/internal/ranking/CategoriesMapper.h"
#include "curation/internal/ranking/TopsisReranker.h"

namespace tessel::curation::internal::ranking {

namespace {

using ItemSet = std::unordered_set<CuratedMediaItemPtr, CuratedItemHash, CuratedItemEqual>;

constexpr float minimumMainShare = 0.05f;
constexpr size_t mainCategoriesKept = 3;
constexpr size_t fallbackCount = 2;
constexpr int32_t fallbackLabel = 17;
constexpr float fallbackShare = 0.5f;
constexpr int32_t rerankingRounds = 5;
constexpr size_t regroupedHead = 10;
constexpr float aspectTolerance = 0.2f;

// The smallest of the values; NaN when one of them is NaN.
std::optional<float> smallest(const std::vector<float>& values)
{
    if (values.empty())
        return std::nullopt;
    float result = values.front();
    for (float v : values) {
        if (std::isnan(v))
            return v;
        if (compareFloat(v, result) < 0)
            result = v;
    }
    return result;
}

float largest(const std::vector<float>& values)
{
    float result = values.front();
    for (float v : values)
        result = maxFloat(result, v);
    return result;
}

} // namespace

TopsisCoverRanking::TopsisCoverRanking()
    : myCriterionDirections{1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1},
      myRescaledCriteria{true, false, true, true, true, true, true, true, true, true, true, true, true, true}
{
    criterionWeights();
}

const std::array<float, TopsisCoverRanking::criterionCount>& TopsisCoverRanking::criterionWeights()
{
    static const std::array<float, criterionCount> weights{1.0f, 0.75f, 0.001f, 1.0f, 1.0f, 1.0f, 1.0f,
                                                           1.0f, 1.0f,  1.0f,   1.0f,   0.7f, 0.7f, 0.7f};
    return weights;
}

const std::array<float, 6>& TopsisCoverRanking::ratingFactors()
{
    static const std::array<float, 6> factors{1.0f, 0.5f, 0.75f, 1.0f, 1.1f, 1.25f};
    return factors;
}

const std::vector<int32_t>& TopsisCoverRanking::excludedMainCategoryLabels()
{
    static const std::vector<int32_t> labels{0, 20};
    return labels;
}

const std::vector<std::pair<int32_t, float>>& TopsisCoverRanking::unwantedCategoryThresholds()
{
    static const std::vector<std::pair<int32_t, float>> thresholds{
        {12, 0.1904f}, {6, 0.1746f}, {10, 0.2065f}, {14, 0.1937f}, {20, 0.1851f}, {13, 0.2374f}};
    return thresholds;
}

const std::vector<std::pair<int32_t, int32_t>>& TopsisCoverRanking::categoryCriteria()
{
    static const std::vector<std::pair<int32_t, int32_t>> criteria{{3, 6},  {5, 12},  {7, 20}, {6, 13},
                                                                   {4, 19}, {10, 10}, {9, 14}};
    return criteria;
}

const TopsisReranker& TopsisCoverRanking::reranker()
{
    static const TopsisReranker shared;
    return shared;
}

std::optional<float> TopsisCoverRanking::probability(const CuratedMediaItem& item, int32_t label)
{
    const auto& categories = item.categories();
    if (!categories)
        return std::nullopt;
    const auto& entries = categories->entries();
    if (label < 0 || static_cast<size_t>(label) >= entries.size())
        return 0.0f;
    return entries[static_cast<size_t>(label)].second;
}

int32_t TopsisCoverRanking::topLabelIndex(const CuratedMediaItem& item)
{
    const auto& categories = item.categories();
    if (!categories || categories->entries().empty())
        return 0;
    const auto& entries = categories->entries();
    float best = entries.front().second;
    for (const auto& entry : entries)
        best = maxFloat(best, entry.second);
    for (size_t i = 0; i < entries.size(); ++i)
        if (compareFloat(entries[i].second, best) == 0)
            return static_cast<int32_t>(i);
    return 0;
}

std::vector<std::pair<int32_t, float>> TopsisCoverRanking::getMainCategories(const CuratedMediaItemList& items)
{
    const auto n = static_cast<float>(items.size());
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (const auto& item : items) {
        const int32_t label = topLabelIndex(*item);
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == label; });
        if (found == counts.end())
            counts.emplace_back(label, 1);
        else
            ++found->second;
    }
    std::vector<std::pair<int32_t, float>> shares;
    for (const auto& [label, count] : counts)
        shares.emplace_back(label, static_cast<float>(count) / n);
    std::stable_sort(shares.begin(), shares.end(),
                     [](const auto& a, const auto& b) { return compareFloat(a.second, b.second) > 0; });
    const auto& excluded = excludedMainCategoryLabels();
    std::erase_if(shares, [&](const auto& entry) {
        return std::find(excluded.begin(), excluded.end(), entry.first) != excluded.end();
    });
    std::vector<std::pair<int32_t, float>> result;
    for (const auto& entry : shares)
        if (entry.second > minimumMainShare && result.size() < mainCategoriesKept)
            result.push_back(entry);
    if (!result.empty())
        return result;
    if (!shares.empty())
        return {shares.begin(), shares.begin() + static_cast<std::ptrdiff_t>(std::min(fallbackCount, shares.size()))};
    return {{fallbackLabel, fallbackShare}};
}

TopsisCoverRanking::Matrix TopsisCoverRanking::buildDecisionMatrix(const CuratedMediaItemList& items)
{
    const auto mainCategories = getMainCategories(items);
    const int32_t main = mainCategories.front().first;
    const size_t n = items.size();
    Matrix rows(criterionCount, std::vector<float>(n, 0.0f));

    std::unordered_map<std::string, int32_t> momentCounts;
    for (const auto& item : items)
        ++momentCounts[item->momentId().value()];
    std::vector<float> momentShare(n);
    for (size_t j = 0; j < n; ++j)
        momentShare[j] = static_cast<float>(momentCounts[items[j]->momentId().value()]) / static_cast<float>(n);

    for (const auto& [k, label] : categoryCriteria())
        myCriterionDirections[static_cast<size_t>(k)] = label == main ? 1.0f : -1.0f;

    std::vector<float> aesthetics, mainProbabilities, confidences, lighting, vivid, interesting;
    for (const auto& item : items) {
        if (item->aestheticsScore())
            aesthetics.push_back(*item->aestheticsScore());
        if (const auto p = probability(*item, main))
            mainProbabilities.push_back(*p);
        if (item->convenienceClassification())
            confidences.push_back(item->convenienceClassification()->confidence());
        if (const auto& attributes = item->aestheticsAttributes()) {
            lighting.push_back(attributes->goodLighting());
            vivid.push_back(attributes->vividColors());
            interesting.push_back(attributes->interestingContent());
        }
    }
    const float d0 = smallest(aesthetics).value_or(0.0f);
    const float d1 = smallest(mainProbabilities).value_or(0.0f);
    std::map<int32_t, float> categoryDefaults;
    for (const auto& [k, label] : categoryCriteria()) {
        std::vector<float> values;
        for (const auto& item : items)
            if (const auto p = probability(*item, label))
                values.push_back(*p);
        categoryDefaults[k] = smallest(values).value_or(-1.0f);
    }
    const float d8 = smallest(confidences).value_or(-1.0f);
    const float d11 = smallest(lighting).value_or(0.0f);
    const float d12 = smallest(vivid).value_or(0.0f);
    const float d13 = smallest(interesting).value_or(0.0f);

    // Weights of criterion 1: the main labels and their related labels.
    double shareSum = 0.0;
    for (const auto& entry : mainCategories)
        shareSum += static_cast<double>(entry.second);
    const auto average = static_cast<float>(shareSum / static_cast<double>(mainCategories.size()));
    OrderedMap<int32_t, float> relevance;
    const CategoriesMapper mapper;
    auto raise = [&](int32_t label, float weight) {
        if (float* present = relevance.find(label)) {
            if (average > *present)
                *present = average;
        } else {
            relevance.put(label, weight);
        }
    };
    for (const auto& [label, share] : mainCategories) {
        raise(label, share);
        for (int32_t related : mapper.relatedCategories(label))
            raise(related, average);
    }

    for (size_t j = 0; j < n; ++j) {
        const CuratedMediaItem& item = *items[j];
        const float a = item.aestheticsScore().value_or(d0);
        const int32_t rating = item.rating();
        float factor = 1.0f;
        if (rating == -1)
            factor = -1.0f;
        else if (rating >= 0 && rating <= 5)
            factor = ratingFactors()[static_cast<size_t>(rating)];
        rows[0][j] = a * factor;
        rows[2][j] = momentShare[j];
        const float c = item.convenienceClassification() ? item.convenienceClassification()->confidence() : d8;
        rows[8][j] = c < 0.1f ? 0.0f : c;
        if (item.categories()) {
            float sum = 0.0f;
            bool first = true;
            for (const auto& [label, weight] : relevance) {
                const float product = weight * probability(item, label).value_or(0.0f);
                sum = first ? product : sum + product;
                first = false;
            }
            rows[1][j] = sum;
        } else {
            rows[1][j] = d1;
        }
        for (const auto& [k, label] : categoryCriteria()) {
            const float p = probability(item, label).value_or(categoryDefaults[k]);
            rows[static_cast<size_t>(k)][j] =
                p < 0.1f ? (myCriterionDirections[static_cast<size_t>(k)] == -1.0f ? 0.0f : 1.0f) : p;
        }
        const auto& attributes = item.aestheticsAttributes();
        rows[11][j] = attributes ? attributes->goodLighting() : d11;
        rows[13][j] = attributes ? attributes->interestingContent() : d13;
        rows[12][j] = attributes ? attributes->vividColors() : d12;
    }
    if (n > 0) {
        const float best = largest(rows[0]);
        for (size_t j = 0; j < n; ++j)
            if (items[j]->favorite())
                rows[0][j] = best;
    }
    return rows;
}

std::vector<std::pair<CuratedMediaItemPtr, float>>
TopsisCoverRanking::filterAndSortTopsis(const CuratedMediaItemList& items, const CuratedMediaItemList& smartSelection)
{
    Matrix x = buildDecisionMatrix(items);
    const size_t n = items.size();
    if (n == 0)
        return {};
    const auto& weights = criterionWeights();
    std::array<float, criterionCount> norms{};
    for (size_t i = 0; i < criterionCount; ++i) {
        float sum = 0.0f;
        for (float value : x[i])
            sum += value * value;
        norms[i] = std::sqrt(sum);
    }
    auto normalisedMax = [&](size_t i) {
        float best = x[i][0] / norms[i];
        for (size_t j = 0; j < n; ++j)
            best = maxFloat(best, x[i][j] / norms[i]);
        return best;
    };
    float m1 = x[1][0] / norms[1] * weights[1];
    for (size_t j = 0; j < n; ++j)
        m1 = maxFloat(m1, x[1][j] / norms[1] * weights[1]);

    std::array<float, criterionCount> effective{};
    for (size_t i = 0; i < criterionCount; ++i) {
        if (!myRescaledCriteria[i]) {
            effective[i] = weights[i];
        } else if (std::isnan(m1)) {
            effective[i] = (i == 0 || i == 2) ? weights[i] : 0.0f;
        } else {
            // Measured against the magnitude of the criterion's largest value:
            // a criterion whose values are all negative keeps its direction,
            // and one whose largest value is 0 keeps its weight.
            const float mi = normalisedMax(i);
            effective[i] = (mi == 0.0f || std::isnan(mi)) ? weights[i] : weights[i] * m1 / std::fabs(mi);
        }
    }

    for (size_t i = 0; i < criterionCount; ++i)
        for (size_t j = 0; j < n; ++j)
            x[i][j] = norms[i] != 0.0f ? x[i][j] / norms[i] * effective[i] * myCriterionDirections[i] : 0.0f;

    std::array<float, criterionCount> ideal{};
    std::array<float, criterionCount> antiIdeal{};
    for (size_t i = 0; i < criterionCount; ++i) {
        ideal[i] = largest(x[i]);
        antiIdeal[i] = *smallest(x[i]);
    }
    std::vector<float> scores(n);
    for (size_t j = 0; j < n; ++j) {
        float plus = 0.0f;
        float minus = 0.0f;
        for (size_t i = 0; i < criterionCount; ++i) {
            plus += (x[i][j] - ideal[i]) * (x[i][j] - ideal[i]);
            minus += (x[i][j] - antiIdeal[i]) * (x[i][j] - antiIdeal[i]);
        }
        const float dPlus = std::sqrt(plus);
        const float dMinus = std::sqrt(minus);
        scores[j] = dPlus + dMinus != 0.0f ? dMinus / (dPlus + dMinus) : 0.0f;
    }

    const ItemSet selection(smartSelection.begin(), smartSelection.end());
    std::vector<data::TopsisRankingItem> ranked;
    for (size_t j = 0; j < n; ++j) {
        const bool selected = smartSelection.empty() || selection.count(items[j]) > 0;
        if (selected)
            ranked.emplace_back(scores[j], true, items[j]);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return compareFloat(a.topsisScore(), b.topsisScore()) > 0;
    });
    std::vector<std::pair<CuratedMediaItemPtr, float>> result;
    result.reserve(ranked.size());
    for (const auto& entry : ranked)
        result.emplace_back(entry.item(), entry.topsisScore());
    return result;
}

Ranking TopsisCoverRanking::computeRanking(const CuratedMediaItemList& items, const std::vector<float>& aspectRatios,
                                           const CuratedMediaItemList& smartSelection)
{
    CuratedMediaItemList candidates;
    for (const auto& item : items)
        if (!isConvenience(*item))
            candidates.push_back(item);
    if (items.empty() || candidates.empty())
        return Ranking(CuratedMediaItemList{});

    CuratedMediaItemList topsisOrder;
    for (const auto& [item, score] : filterAndSortTopsis(candidates, smartSelection))
        topsisOrder.push_back(item);

    CuratedMediaItemList reranked;
    ItemSet chosen;
    for (int32_t round = 0; round < rerankingRounds; ++round) {
        CuratedMediaItemList remaining;
        for (const auto& item : topsisOrder)
            if (!chosen.count(item))
                remaining.push_back(item);
        for (const auto& item : reranker().rerankWithMomentsPlus(remaining, candidates)) {
            reranked.push_back(item);
            chosen.insert(item);
        }
    }

    // Spread the head over moments and top labels.
    const size_t headSize = std::min(regroupedHead, reranked.size());
    std::map<int32_t, data::ShuffleGroup> groups;
    for (size_t i = 0; i < headSize; ++i) {
        const CuratedMediaItemPtr& photo = reranked[i];
        const int32_t top = topLabelIndex(*photo);
        const std::string& moment = photo->momentId().value();
        data::ShuffleGroup* target = nullptr;
        for (auto& [number, group] : TopsisReranker::sortByRrankingPosition(groups)) {
            (void)group;
            data::ShuffleGroup& stored = groups.at(number);
            const auto& moments = stored.moments();
            const auto& categories = stored.categories();
            if (std::find(moments.begin(), moments.end(), moment) == moments.end()
                && std::find(categories.begin(), categories.end(), top) == categories.end()) {
                target = &stored;
                break;
            }
        }
        if (!target) {
            const auto number = static_cast<int32_t>(groups.size());
            target = &groups.emplace(number, data::ShuffleGroup(static_cast<int32_t>(i))).first->second;
        }
        target->items().push_back(photo);
        target->categories().push_back(top);
        target->moments().push_back(moment);
    }
    CuratedMediaItemList regrouped;
    for (const auto& [number, group] : TopsisReranker::sortByRrankingPosition(groups))
        regrouped.insert(regrouped.end(), group.items().begin(), group.items().end());
    regrouped.insert(regrouped.end(), reranked.begin() + static_cast<std::ptrdiff_t>(headSize), reranked.end());

    const int32_t main = getMainCategories(regrouped).front().first;
    CuratedMediaItemList kept;
    for (const auto& photo : regrouped) {
        bool stays = true;
        for (const auto& [label, threshold] : unwantedCategoryThresholds()) {
            if (label == main)
                continue;
            if (!(probability(*photo, label).value_or(0.0f) < threshold)) {
                stays = false;
                break;
            }
        }
        if (stays)
            kept.push_back(photo);
    }
    if (aspectRatios.empty())
        return Ranking(std::move(kept));

    // Photos are compared by value wherever a step asks whether one is chosen already.
    CuratedMediaItemList chosenForRatios;
    auto isChosen = [&](const CuratedMediaItemPtr& photo) {
        return std::any_of(chosenForRatios.begin(), chosenForRatios.end(),
                           [&](const CuratedMediaItemPtr& c) { return CuratedItemEqual()(c, photo); });
    };
    for (float target : aspectRatios) {
        CuratedMediaItemPtr best;
        float bestDifference = FLT_MAX;
        for (const auto& photo : kept) {
            if (isChosen(photo))
                continue;
            const float d = photo->aspectRatio() - target;
            if (std::fabs(d) < bestDifference) {
                bestDifference = std::fabs(d);
                best = photo;
            }
            if (d == 0.0f || std::fabs(d) / target <= aspectTolerance)
                break;
        }
        if (best)
            chosenForRatios.push_back(best);
    }
    CuratedMediaItemList result = chosenForRatios;
    for (const auto& photo : kept)
        if (!isChosen(photo))
            result.push_back(photo);
    return Ranking(std::move(result));
}

} // namespace tessel::curation::internal::ranking
