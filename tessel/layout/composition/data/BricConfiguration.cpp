#include "layout/composition/data/BricConfiguration.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::bric {

using namespace util::internal;

BricConfiguration::Builder::Builder(const geometry::Size& size, std::shared_ptr<const geometry::Measurement> measurement)
    : mySize(size), myMeasurement(std::move(measurement))
{
}

BricConfiguration::BricConfiguration(const Builder& b)
    : mySize(b.mySize), mySeed(b.mySeed), mySafetyPadding(b.mySafetyPadding), myBleedMargin(b.myBleedMargin),
      myMeasurement(b.myMeasurement), myLayoutType(b.myLayoutType), myRestrictedAreas(b.myRestrictedAreas),
      myAdjustedThreshold(b.myAdjustedThreshold), myVerticalSpacing(b.myVerticalSpacing),
      myHorizontalSpacing(b.myHorizontalSpacing), myForceFullCanvasSize(b.myForceFullCanvasSize),
      myUsingSaliency(b.myUsingSaliency), myRandom(std::make_shared<XorWowRandom>(b.mySeed)),
      mySafeArea(b.myBleedMargin.getLeft() + b.mySafetyPadding.getLeft(),
                 b.myBleedMargin.getTop() + b.mySafetyPadding.getTop(),
                 b.mySize.getWidth() - b.myBleedMargin.getLeft() - b.mySafetyPadding.getLeft() -
                     b.mySafetyPadding.getRight() - b.myBleedMargin.getRight(),
                 b.mySize.getHeight() - b.myBleedMargin.getTop() - b.mySafetyPadding.getTop() -
                     b.mySafetyPadding.getBottom() - b.myBleedMargin.getBottom())
{
}

bool BricConfiguration::operator==(const BricConfiguration& o) const
{
    return mySize == o.mySize && mySeed == o.mySeed && mySafetyPadding == o.mySafetyPadding &&
           myBleedMargin == o.myBleedMargin && myMeasurement == o.myMeasurement && myLayoutType == o.myLayoutType &&
           myAdjustedThreshold == o.myAdjustedThreshold && myVerticalSpacing == o.myVerticalSpacing &&
           myHorizontalSpacing == o.myHorizontalSpacing && myForceFullCanvasSize == o.myForceFullCanvasSize &&
           myUsingSaliency == o.myUsingSaliency;
}

int32_t BricConfiguration::hashCode() const
{
    int32_t h = mySize.hashCode();
    h = combine(h, hashLong(mySeed));
    h = combine(h, mySafetyPadding.hashCode());
    h = combine(h, myBleedMargin.hashCode());
    h = combine(h, static_cast<int32_t>(std::hash<const void*>()(myMeasurement.get())));
    h = combine(h, myLayoutType.hashCode());
    h = combine(h, hashFloatNumber(myAdjustedThreshold));
    h = combine(h, hashFloatNumber(myVerticalSpacing));
    h = combine(h, hashFloatNumber(myHorizontalSpacing));
    h = combine(h, hashBool(myForceFullCanvasSize));
    return combine(h, hashBool(myUsingSaliency));
}

std::string BricConfiguration::toString() const
{
    std::string areas;
    for (const auto& r : myRestrictedAreas)
        areas += (areas.empty() ? "" : ", ") + r.toString();
    return "BricConfiguration(size=" + mySize.toString() + ", seed=" + std::to_string(mySeed) +
           ", adjustedThreshold=" + floatText(myAdjustedThreshold) +
           ", forceFullCanvasSize=" + (myForceFullCanvasSize ? "true" : "false") +
           ", measurement=measurement, usingSaliency=" + (myUsingSaliency ? "true" : "false") +
           ", restrictedAreas=[" + areas + "])";
}

} // namespace tessel::layout::composition::bric
