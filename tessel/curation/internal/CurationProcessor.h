#pragma once

#include <vector>

#include "TesselExport.h"
#include "curation/CuratedMediaItem.h"
#include "curation/internal/data/MutableCuratedMediaItem.h"

namespace tessel::curation::internal {

// The curate pipeline: moments, scenes and series of every photo, its score
// and rank inside its scene and one representative per series.
class TESSEL_EXPORT CurationProcessor
{
public:
    using WorkingList = std::vector<data::MutableCuratedMediaItem>;

    // One curated item per input item, in input order.
    CuratedMediaItemList process(const std::vector<tessel::data::VisionedMediaItemPtr>& items) const;

    // The scoring steps, each over the whole working list, in place.
    static void calculateScoreInScene(WorkingList& records);
    static void applyRepresentsSeries(WorkingList& records);
    static void calculateRankInScene(WorkingList& records);

    // The face measures of one photo.
    static bool isSignificantFace(const tessel::data::Face& face);
    static bool hasFaces(const tessel::data::VisionDescriptors& item);
    static float faceArea(const tessel::data::VisionDescriptors& item);
    static float faceScore(const tessel::data::VisionDescriptors& item);
    static float faceBlendWeight(const tessel::data::VisionDescriptors& item, float x);
    // Population deviation around the mean; exactly 0 becomes 1.
    static float standardDeviation(const std::vector<float>& values, float mean);
    static float normalCdf(float x);
    static float mean(const std::vector<float>& values);

private:
    static void applyMoments(WorkingList& records);
    static void applySceneIds(WorkingList& records);
    static void applySeriesIds(WorkingList& records);
};

} // namespace tessel::curation::internal
