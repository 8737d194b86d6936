#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ids/MomentId.h"
#include "data/ids/SceneId.h"
#include "data/ids/SeriesId.h"
#include "data/media/VisionedMediaItem.h"

namespace tessel::curation {

// A photo as it leaves curation: the visioned item with its moment, scene and
// series and its standing inside its scene. Read-only.
class TESSEL_EXPORT CuratedMediaItem : public data::VisionedMediaItem
{
public:
    virtual const data::MomentId& momentId() const = 0;
    virtual std::optional<float> rankInScene() const = 0;
    virtual bool representsSeries() const = 0;
    virtual const std::optional<data::SceneId>& sceneId() const = 0;
    virtual std::optional<float> scoreInScene() const = 0;
    virtual const std::optional<data::SeriesId>& seriesId() const = 0;
};

using CuratedMediaItemPtr = std::shared_ptr<const CuratedMediaItem>;
using CuratedMediaItemList = std::vector<CuratedMediaItemPtr>;

// Element by element with equals.
TESSEL_EXPORT bool listEquals(const CuratedMediaItemList& a, const CuratedMediaItemList& b);
TESSEL_EXPORT int32_t listHash(const CuratedMediaItemList& items);
// "[" the items' text forms separated by ", " "]".
TESSEL_EXPORT std::string listText(const CuratedMediaItemList& items);

// Hash and equality of curated items by value, for hashed look-ups of items.
struct TESSEL_EXPORT CuratedItemHash
{
    size_t operator()(const CuratedMediaItemPtr& item) const;
};
struct TESSEL_EXPORT CuratedItemEqual
{
    bool operator()(const CuratedMediaItemPtr& a, const CuratedMediaItemPtr& b) const;
};

} // namespace tessel::curation
