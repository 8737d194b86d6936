#pragma once

#include <optional>
#include <string>

#include "curation/CuratedMediaItem.h"

namespace tessel::curation::internal::data {

// The working form of one photo while the curate pipeline fills in its
// moment, scene and series. Equal by its photo alone.
class TESSEL_EXPORT MutableCuratedMediaItem
{
public:
    explicit MutableCuratedMediaItem(tessel::data::VisionedMediaItemPtr item) : myItem(std::move(item)) {}

    const tessel::data::VisionedMediaItemPtr& item() const { return myItem; }
    const std::optional<tessel::data::MomentId>& momentId() const { return myMomentId; }
    const std::optional<tessel::data::SceneId>& sceneId() const { return mySceneId; }
    std::optional<float> scoreInScene() const { return myScoreInScene; }
    std::optional<float> rankInScene() const { return myRankInScene; }
    const std::optional<tessel::data::SeriesId>& seriesId() const { return mySeriesId; }
    bool representsSeries() const { return myRepresentsSeries; }

    void setMomentId(std::optional<tessel::data::MomentId> v) { myMomentId = std::move(v); }
    void setSceneId(std::optional<tessel::data::SceneId> v) { mySceneId = std::move(v); }
    void setScoreInScene(std::optional<float> v) { myScoreInScene = v; }
    void setRankInScene(std::optional<float> v) { myRankInScene = v; }
    void setSeriesId(std::optional<tessel::data::SeriesId> v) { mySeriesId = std::move(v); }
    void setRepresentsSeries(bool v) { myRepresentsSeries = v; }

    // Fails as an invalid argument while the moment id is missing.
    CuratedMediaItemPtr toCuratedMediaItem() const;

    bool operator==(const MutableCuratedMediaItem& other) const;
    int32_t hashCode() const { return myItem->hashCode(); }
    std::string toString() const { return "MutableCuratedMediaItem(item=" + myItem->toString() + ")"; }

private:
    tessel::data::VisionedMediaItemPtr myItem;
    std::optional<tessel::data::MomentId> myMomentId;
    std::optional<tessel::data::SceneId> mySceneId;
    std::optional<float> myScoreInScene;
    std::optional<float> myRankInScene;
    std::optional<tessel::data::SeriesId> mySeriesId;
    bool myRepresentsSeries = true;
};

} // namespace tessel::curation::internal::data
