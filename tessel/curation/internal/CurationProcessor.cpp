#include "curation/internal/CurationProcessor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "base/InvalidState.h"
#include "clustering/MomentClusterer.h"
#include "curation/internal/CurationItemHelpers.h"
#include "curation/internal/FloatOrder.h"
#include "curation/internal/similarity/SceneDetector.h"
#include "curation/internal/similarity/SeriesDetector.h"

namespace tessel::curation::internal {

using data::MutableCuratedMediaItem;
using Record = MutableCuratedMediaItem*;

namespace {

// Groups record positions by a text key (absent keys form one group of their
// own), groups in order of first occurrence, positions in list order.
template <typename Key>
std::vector<std::vector<size_t>> groupPositions(const CurationProcessor::WorkingList& records, Key key)
{
    std::vector<std::vector<size_t>> groups;
    std::unordered_map<std::string, size_t> groupOf;
    std::optional<size_t> absentGroup;
    for (size_t i = 0; i < records.size(); ++i) {
        const std::optional<std::string> k = key(records[i]);
        size_t g;
        if (!k) {
            if (!absentGroup) {
                absentGroup = groups.size();
                groups.emplace_back();
            }
            g = *absentGroup;
        } else {
            auto [it, added] = groupOf.emplace(*k, groups.size());
            if (added)
                groups.emplace_back();
            g = it->second;
        }
        groups[g].push_back(i);
    }
    return groups;
}

std::optional<std::string> sceneKey(const MutableCuratedMediaItem& record)
{
    return record.sceneId() ? std::optional<std::string>(record.sceneId()->value()) : std::nullopt;
}

// Descending with an absent score after every present one.
int compareScoreDescending(const std::optional<float>& a, const std::optional<float>& b)
{
    if (!a || !b)
        return a ? -1 : (b ? 1 : 0);
    return -compareFloat(*a, *b);
}

} // namespace

CuratedMediaItemList CurationProcessor::process(const std::vector<tessel::data::VisionedMediaItemPtr>& items) const
{
    WorkingList records;
    records.reserve(items.size());
    for (const auto& item : items)
        records.emplace_back(item);
    applyMoments(records);
    applySceneIds(records);
    applySeriesIds(records);
    calculateScoreInScene(records);
    applyRepresentsSeries(records);
    calculateRankInScene(records);
    CuratedMediaItemList result;
    result.reserve(records.size());
    for (const auto& record : records)
        result.push_back(record.toCuratedMediaItem());
    return result;
}

void CurationProcessor::applyMoments(WorkingList& records)
{
    std::vector<tessel::data::MediaItemPtr> photos;
    photos.reserve(records.size());
    for (const auto& record : records)
        photos.push_back(record.item());
    const auto moments = clustering::MomentClusterer().cluster(photos);
    std::unordered_map<std::string, const tessel::data::MomentId*> momentOf;
    for (const auto& moment : moments)
        for (const auto& member : moment.mediaItems())
            momentOf[member->id().value()] = &moment.id();
    for (auto& record : records) {
        const auto found = momentOf.find(record.item()->id().value());
        if (found != momentOf.end())
            record.setMomentId(*found->second);
    }
}

void CurationProcessor::applySceneIds(WorkingList& records)
{
    const similarity::SceneDetector<Record> detector(
        [](const Record& r) -> const tessel::data::MediaId& { return r->item()->id(); },
        [](const Record& r) { return r->item()->timestamp(); },
        [](const Record& r) -> const tessel::data::MomentId& {
            if (!r->momentId())
                throw tessel::internal::InvalidState("Required value was null.");
            return *r->momentId();
        },
        [](const Record& r) { return r->item()->featurePrint().get(); });
    std::vector<Record> pointers;
    pointers.reserve(records.size());
    for (auto& record : records)
        pointers.push_back(&record);
    for (const auto& scene : detector.process(pointers))
        for (Record member : scene.values())
            member->setSceneId(scene.id());
}

void CurationProcessor::applySeriesIds(WorkingList& records)
{
    const similarity::SeriesDetector<Record> detector(
        [](const Record& r) -> const tessel::data::MediaId& { return r->item()->id(); },
        [](const Record& r) { return r->item()->timestamp(); },
        [](const Record& r) { return r->item()->featurePrint().get(); });
    std::vector<Record> pointers;
    pointers.reserve(records.size());
    for (auto& record : records)
        pointers.push_back(&record);
    for (const auto& series : detector.process(pointers))
        for (Record member : series.values())
            member->setSeriesId(series.id());
}

bool CurationProcessor::isSignificantFace(const tessel::data::Face& face)
{
    const float area = face.boundingBox().getWidth() * face.boundingBox().getHeight();
    return area >= 0.002f;
}

bool CurationProcessor::hasFaces(const tessel::data::VisionDescriptors& item)
{
    const auto& faces = item.faces();
    return faces && std::any_of(faces->begin(), faces->end(), isSignificantFace);
}

float CurationProcessor::faceArea(const tessel::data::VisionDescriptors& item)
{
    const auto& faces = item.faces();
    if (!faces)
        return 0.0f;
    double sum = 0.0;
    for (const auto& face : *faces)
        if (isSignificantFace(face)) {
            const float area = face.boundingBox().getWidth() * face.boundingBox().getHeight();
            sum += static_cast<double>(area);
        }
    return static_cast<float>(sum);
}

float CurationProcessor::faceScore(const tessel::data::VisionDescriptors& item)
{
    const auto& faces = item.faces();
    if (!faces || faces->empty())
        return 0.75f;
    const float total = faceArea(item);
    std::vector<float> weighted;
    for (const auto& face : *faces)
        if (isSignificantFace(face)) {
            const float area = face.boundingBox().getWidth() * face.boundingBox().getHeight();
            weighted.push_back(area / total * face.captureQuality());
        }
    const float m = mean(weighted);
    return roundTo(static_cast<float>(weighted.size()) * m, 2);
}

float CurationProcessor::faceBlendWeight(const tessel::data::VisionDescriptors& item, float x)
{
    const float a = faceArea(item);
    if (!(a > 0.0f))
        return 0.25f;
    const float s = faceScore(item);
    const float f = s > 0.5f ? x : 1.0f - x;
    const float a2 = a * f + 0.001f;
    return 40.0f * a2 / (39.0f * a2 + 1.0f);
}

float CurationProcessor::mean(const std::vector<float>& values)
{
    if (values.empty())
        return std::numeric_limits<float>::quiet_NaN();
    double sum = 0.0;
    for (float v : values)
        sum += static_cast<double>(v);
    return static_cast<float>(sum / static_cast<double>(values.size()));
}

float CurationProcessor::standardDeviation(const std::vector<float>& values, float mu)
{
    float sum = 0.0f;
    for (float v : values)
        sum += (v - mu) * (v - mu);
    const float deviation = std::sqrt(sum / static_cast<float>(values.size()));
    return deviation == 0.0f ? 1.0f : deviation;
}

float CurationProcessor::normalCdf(float x)
{
    const float z = std::fabs(x) / 1.4142135f;
    const float t = 1.0f / (1.0f + 0.3275911f * z);
    const float erf =
        1.0f
        - t * (0.2548296f + t * (-0.28449672f + t * (1.4214138f + t * (-1.4531521f + t * 1.0614054f))))
              * std::exp(-z * z);
    const float sign = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : (std::isnan(x) ? x : 0.0f));
    return (1.0f + sign * erf) / 2.0f;
}

void CurationProcessor::calculateScoreInScene(WorkingList& records)
{
    for (const auto& group : groupPositions(records, sceneKey)) {
        if (group.size() == 1) {
            MutableCuratedMediaItem& record = records[group[0]];
            const auto& item = *record.item();
            float a = item.aestheticsScore() ? roundTo(*item.aestheticsScore(), 3) : 0.0f;
            if (hasFaces(item)) {
                const float w = faceBlendWeight(item, 0.5f);
                a = roundTo(faceScore(item) * w + a * (1.0f - w), 3);
            }
            record.setScoreInScene(a);
            continue;
        }
        std::vector<size_t> withFaces;
        std::vector<size_t> without;
        for (size_t position : group)
            (hasFaces(*records[position].item()) ? withFaces : without).push_back(position);

        std::vector<float> plainScores;
        for (size_t position : without)
            if (const auto score = records[position].item()->aestheticsScore())
                plainScores.push_back(roundTo(*score, 2));
        const float plainMean = mean(plainScores);
        const float plainDeviation = standardDeviation(plainScores, plainMean);
        for (size_t position : without) {
            const auto score = records[position].item()->aestheticsScore();
            records[position].setScoreInScene(
                score ? roundTo(normalCdf((roundTo(*score, 2) - plainMean) / plainDeviation), 3) : 0.0f);
        }

        std::vector<float> faceAesthetics;
        std::vector<float> faceScores;
        for (size_t position : withFaces) {
            const auto& item = *records[position].item();
            if (item.aestheticsScore())
                faceAesthetics.push_back(roundTo(*item.aestheticsScore(), 2));
            faceScores.push_back(roundTo(faceScore(item), 2));
        }
        const float aestheticsMean = mean(faceAesthetics);
        const float aestheticsDeviation = standardDeviation(faceAesthetics, aestheticsMean);
        const float faceMean = mean(faceScores);
        const float faceDeviation = standardDeviation(faceScores, faceMean);
        for (size_t position : withFaces) {
            const auto& item = *records[position].item();
            std::optional<float> za;
            if (item.aestheticsScore())
                za = roundTo(normalCdf((roundTo(*item.aestheticsScore(), 2) - aestheticsMean) / aestheticsDeviation), 3);
            const float zf = roundTo(normalCdf((faceScore(item) - faceMean) / faceDeviation), 3);
            const float w = roundTo(faceBlendWeight(item, zf), 3);
            records[position].setScoreInScene(za ? roundTo(w * zf + (1.0f - w) * *za, 3) : zf);
        }
    }
}

void CurationProcessor::applyRepresentsSeries(WorkingList& records)
{
    const auto groups = groupPositions(records, [](const MutableCuratedMediaItem& record) {
        return record.seriesId() ? std::optional<std::string>(record.seriesId()->value()) : std::nullopt;
    });
    for (auto group : groups) {
        if (!records[group[0]].seriesId())
            continue;
        std::stable_sort(group.begin(), group.end(), [&](size_t a, size_t b) {
            const MutableCuratedMediaItem& ra = records[a];
            const MutableCuratedMediaItem& rb = records[b];
            const bool lowA = isLowResolution(*ra.item());
            const bool lowB = isLowResolution(*rb.item());
            if (lowA != lowB)
                return !lowA;
            if (ra.item()->rating() != rb.item()->rating())
                return ra.item()->rating() > rb.item()->rating();
            return compareScoreDescending(ra.scoreInScene(), rb.scoreInScene()) < 0;
        });
        for (size_t i = 0; i < group.size(); ++i)
            records[group[i]].setRepresentsSeries(i == 0);
    }
}

void CurationProcessor::calculateRankInScene(WorkingList& records)
{
    for (const auto& group : groupPositions(records, sceneKey)) {
        std::vector<size_t> faces;
        std::vector<size_t> plain;
        for (size_t position : group)
            (hasFaces(*records[position].item()) ? faces : plain).push_back(position);
        auto byStanding = [&](size_t a, size_t b) {
            const MutableCuratedMediaItem& ra = records[a];
            const MutableCuratedMediaItem& rb = records[b];
            const bool leadsA = ra.representsSeries() || !ra.seriesId();
            const bool leadsB = rb.representsSeries() || !rb.seriesId();
            if (leadsA != leadsB)
                return leadsA;
            return compareScoreDescending(ra.scoreInScene(), rb.scoreInScene()) < 0;
        };
        std::stable_sort(faces.begin(), faces.end(), byStanding);
        std::stable_sort(plain.begin(), plain.end(), byStanding);

        const auto faceCount = static_cast<int32_t>(faces.size());
        const auto plainCount = static_cast<int32_t>(plain.size());
        const float step = 1.0f / static_cast<float>(faceCount + plainCount);
        int32_t faceRun;
        int32_t plainRun;
        if (faceCount == 0) {
            faceRun = 0;
            plainRun = plainCount;
        } else if (plainCount == 0) {
            faceRun = faceCount;
            plainRun = 0;
        } else if (faceCount > plainCount) {
            faceRun = roundHalfUp(static_cast<float>(faceCount) / static_cast<float>(plainCount));
            plainRun = 1;
        } else {
            faceRun = 1;
            plainRun = roundHalfUp(static_cast<float>(plainCount) / static_cast<float>(faceCount));
        }

        float value = 1.0f;
        size_t nextFace = 0;
        size_t nextPlain = 0;
        auto assign = [&](const std::vector<size_t>& list, size_t& next, int32_t count) {
            for (int32_t i = 0; i < count && next < list.size(); ++i) {
                records[list[next++]].setRankInScene(value);
                value = roundTo(value - step, 5);
            }
        };
        if (plainRun >= faceRun)
            assign(faces, nextFace, faceRun);
        while (nextFace < faces.size() || nextPlain < plain.size()) {
            assign(plain, nextPlain, plainRun);
            assign(faces, nextFace, faceRun);
        }
    }
}

} // namespace tessel::curation::internal
