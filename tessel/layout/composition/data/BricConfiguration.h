#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/Measurement.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"
#include "layout/composition/data/XorWowRandom.h"
#include "layout/composition/data/BleedMargin.h"
#include "layout/composition/data/LayoutType.h"
#include "layout/composition/data/SafetyPadding.h"

namespace tessel::layout::composition::bric {

// What one composition knows of its page besides the items, with the seeded
// generator that every random choice of the composition draws from.
// Copies share the generator.
class TESSEL_EXPORT BricConfiguration
{
public:
    class Builder;

    const geometry::Size& getSize() const { return mySize; }
    int64_t getSeed() const { return mySeed; }
    const data::SafetyPadding& getSafetyPadding() const { return mySafetyPadding; }
    const data::BleedMargin& getBleedMargin() const { return myBleedMargin; }
    const std::shared_ptr<const geometry::Measurement>& getMeasurement() const { return myMeasurement; }
    const data::LayoutType& getLayoutType() const { return myLayoutType; }
    const std::vector<geometry::Rect>& getRestrictedAreas() const { return myRestrictedAreas; }
    float getAdjustedThreshold() const { return myAdjustedThreshold; }
    float getVerticalSpacing() const { return myVerticalSpacing; }
    float getHorizontalSpacing() const { return myHorizontalSpacing; }
    bool getForceFullCanvasSize() const { return myForceFullCanvasSize; }
    bool isUsingSaliency() const { return myUsingSaliency; }
    XorWowRandom& random() const { return *myRandom; }
    const geometry::Rect& getSafeArea() const { return mySafeArea; }

    // Restricted areas and the derived values take no part; the measurement compares by identity.
    bool operator==(const BricConfiguration& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    explicit BricConfiguration(const Builder& builder);

    geometry::Size mySize;
    int64_t mySeed;
    data::SafetyPadding mySafetyPadding;
    data::BleedMargin myBleedMargin;
    std::shared_ptr<const geometry::Measurement> myMeasurement;
    data::LayoutType myLayoutType;
    std::vector<geometry::Rect> myRestrictedAreas;
    float myAdjustedThreshold;
    float myVerticalSpacing;
    float myHorizontalSpacing;
    bool myForceFullCanvasSize;
    bool myUsingSaliency;
    std::shared_ptr<XorWowRandom> myRandom;
    geometry::Rect mySafeArea;
};

class TESSEL_EXPORT BricConfiguration::Builder
{
public:
    Builder(const geometry::Size& size, std::shared_ptr<const geometry::Measurement> measurement);

    Builder& setSize(const geometry::Size& v) { mySize = v; return *this; }
    Builder& setSeed(int64_t v) { mySeed = v; return *this; }
    Builder& setSafetyPadding(const data::SafetyPadding& v) { mySafetyPadding = v; return *this; }
    Builder& setBleedMargin(const data::BleedMargin& v) { myBleedMargin = v; return *this; }
    Builder& setMeasurement(std::shared_ptr<const geometry::Measurement> v) { myMeasurement = std::move(v); return *this; }
    Builder& setLayoutType(const data::LayoutType& v) { myLayoutType = v; return *this; }
    Builder& setRestrictedAreas(std::vector<geometry::Rect> v) { myRestrictedAreas = std::move(v); return *this; }
    Builder& setAdjustedThreshold(float v) { myAdjustedThreshold = v; return *this; }
    Builder& setVerticalSpacing(float v) { myVerticalSpacing = v; return *this; }
    Builder& setHorizontalSpacing(float v) { myHorizontalSpacing = v; return *this; }
    Builder& setForceFullCanvasSize(bool v) { myForceFullCanvasSize = v; return *this; }
    Builder& setUsingSaliency(bool v) { myUsingSaliency = v; return *this; }

    // A configuration with a freshly seeded generator.
    BricConfiguration build() const { return BricConfiguration(*this); }

private:
    friend class BricConfiguration;
    geometry::Size mySize;
    int64_t mySeed = 32435345;
    data::SafetyPadding mySafetyPadding = data::SafetyPadding(0.0f, 0.0f, 0.0f, 0.0f);
    data::BleedMargin myBleedMargin = data::BleedMargin(0.0f, 0.0f, 0.0f, 0.0f);
    std::shared_ptr<const geometry::Measurement> myMeasurement;
    data::LayoutType myLayoutType = data::LayoutType::Default();
    std::vector<geometry::Rect> myRestrictedAreas;
    float myAdjustedThreshold = 1.0f;
    float myVerticalSpacing = 0.0f;
    float myHorizontalSpacing = 0.0f;
    bool myForceFullCanvasSize = false;
    bool myUsingSaliency = false;
};

} // namespace tessel::layout::composition::bric
