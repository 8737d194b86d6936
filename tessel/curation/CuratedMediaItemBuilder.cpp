#include "curation/CuratedMediaItemBuilder.h"

#include "base/InvalidArgument.h"
#include "curation/CuratedMediaItemImpl.h"

namespace tessel::curation {

CuratedMediaItemPtr CuratedMediaItemBuilder::build() const
{
    return buildOn(myInner.build());
}

CuratedMediaItemPtr CuratedMediaItemBuilder::buildOn(data::VisionedMediaItemPtr item) const
{
    if (!myMomentId)
        throw tessel::internal::InvalidArgument("Required momentId was null.");
    return CuratedMediaItemPtr(new CuratedMediaItemImpl(std::move(item), *myMomentId, mySceneId, myScoreInScene,
                                                        myRankInScene, mySeriesId, myRepresentsSeries));
}

} // namespace tessel::curation
