#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/MeasurementUnit.h"
#include "geometry/Offset.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"
#include "layout/composition/data/BleedMargin.h"
#include "layout/composition/data/LayoutEnums.h"
#include "layout/composition/data/LayoutType.h"
#include "layout/composition/data/Padding.h"
#include "layout/composition/data/SafetyPadding.h"

namespace tessel::layout::composition::bric {
class BricConfiguration;
}

namespace tessel::layout::composition::data {

// The page of one layout: canvas, margins, spacing, style, seed. Immutable.
class TESSEL_EXPORT LayoutConfiguration
{
public:
    enum class LayoutPageType { LEFT_PAGE, RIGHT_PAGE, DOUBLE_PAGE };
    static constexpr int64_t DEFAULT_SEED = 32435345;
    class Builder;

    LayoutConfiguration(std::string id, geometry::Rect canvas, Padding padding, float verticalSpacing,
                        float horizontalSpacing, int64_t seed, ScaleMode scaleMode, bool forceFullCanvasSize,
                        SafetyPadding safetyPadding, BleedMargin bleedMargin, bool usingSaliency,
                        geometry::MeasurementUnit measurementUnit, float dpi, LayoutType layoutType,
                        std::vector<geometry::Rect> restrictedAreas);

    const std::string& getId() const { return myId; }
    const geometry::Rect& getCanvas() const { return myCanvas; }
    const Padding& getPadding() const { return myPadding; }
    float getVerticalSpacing() const { return myVerticalSpacing; }
    float getHorizontalSpacing() const { return myHorizontalSpacing; }
    int64_t getSeed() const { return mySeed; }
    ScaleMode getScaleMode() const { return myScaleMode; }
    bool getForceFullCanvasSize() const { return myForceFullCanvasSize; }
    const SafetyPadding& getSafetyPadding() const { return mySafetyPadding; }
    const BleedMargin& getBleedMargin() const { return myBleedMargin; }
    bool isUsingSaliency() const { return myUsingSaliency; }
    geometry::MeasurementUnit getMeasurementUnit() const { return myMeasurementUnit; }
    float getDpi() const { return myDpi; }
    const LayoutType& getLayoutType() const { return myLayoutType; }
    const std::vector<geometry::Rect>& getRestrictedAreas() const { return myRestrictedAreas; }
    // The canvas's top-left corner.
    geometry::Offset getOffset() const { return geometry::Offset(myCanvas.getLeft(), myCanvas.getTop()); }

    // The rectangle the areas are placed in: each edge inset by its padding,
    // or grown into the bleed where the padding is within the safety padding.
    geometry::Rect layoutRect() const;
    geometry::Offset bleedOffset() const;
    // A freshly seeded composition configuration for the given inner size.
    bric::BricConfiguration toBricConfiguration(const geometry::Size& innerSize) const;

    // Unit and dpi take no part.
    bool operator==(const LayoutConfiguration& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    std::string myId;
    geometry::Rect myCanvas;
    Padding myPadding;
    float myVerticalSpacing;
    float myHorizontalSpacing;
    int64_t mySeed;
    ScaleMode myScaleMode;
    bool myForceFullCanvasSize;
    SafetyPadding mySafetyPadding;
    BleedMargin myBleedMargin;
    bool myUsingSaliency;
    geometry::MeasurementUnit myMeasurementUnit;
    float myDpi;
    LayoutType myLayoutType;
    std::vector<geometry::Rect> myRestrictedAreas;
};

using LayoutConfigurationPtr = std::shared_ptr<const LayoutConfiguration>;

class TESSEL_EXPORT LayoutConfiguration::Builder
{
public:
    Builder(const geometry::Rect& canvas, geometry::MeasurementUnit unit, float dpi);
    Builder(geometry::MeasurementUnit unit, float left, float top, float width, float height, float dpi);
    Builder(geometry::MeasurementUnit unit, float width, float height, float dpi);
    Builder(const geometry::Rect& canvas, geometry::MeasurementUnit unit, const LayoutConfiguration& source, float dpi);
    explicit Builder(const LayoutConfiguration& source);

    Builder& addRestrictedArea(const geometry::Rect& area);
    Builder& addRestrictedArea(float left, float top, float width, float height);
    Builder& setRestrictedAreas(const std::vector<geometry::Rect>& areas);
    Builder& setBleedMargin(const BleedMargin& margin);
    Builder& setBleedMargin(float value);
    Builder& setBleedMargin(float left, float top, float right, float bottom);
    Builder& setLeftBleedMargin(float value);
    Builder& setTopBleedMargin(float value);
    Builder& setRightBleedMargin(float value);
    Builder& setBottomBleedMargin(float value);
    Builder& setPadding(const Padding& padding);
    Builder& setPadding(float value);
    Builder& setPadding(float left, float top, float right, float bottom);
    Builder& setLeftPadding(float value);
    Builder& setTopPadding(float value);
    Builder& setRightPadding(float value);
    Builder& setBottomPadding(float value);
    Builder& setSafetyPadding(const SafetyPadding& padding);
    Builder& setSafetyPadding(float value);
    Builder& setSafetyPadding(float left, float top, float right, float bottom);
    Builder& setLeftSafetyPadding(float value);
    Builder& setTopSafetyPadding(float value);
    Builder& setRightSafetyPadding(float value);
    Builder& setBottomSafetyPadding(float value);
    Builder& setSpacing(float value);
    Builder& setHorizontalSpacing(float value);
    Builder& setVerticalSpacing(float value);
    Builder& setForceToCanvasSize(bool flag);
    Builder& setUsingSaliency(bool flag);
    Builder& setId(const std::string& id);
    Builder& setSeed(int64_t seed);
    Builder& setScaleMode(ScaleMode mode);
    Builder& setLayoutType(const LayoutType& type);

    const std::string& getId() const { return myId; }
    const geometry::Rect& getCanvas() const { return myCanvas; }
    const Padding& getPadding() const { return myPadding; }
    float getHorizontalSpacing() const { return myHorizontalSpacing; }
    float getVerticalSpacing() const { return myVerticalSpacing; }
    int64_t getSeed() const { return mySeed; }
    const LayoutType& getLayoutType() const { return myLayoutType; }

    LayoutConfiguration build() const;

private:
    void copyFrom(const LayoutConfiguration& source);

    std::string myId;
    geometry::Rect myCanvas;
    Padding myPadding = Padding(0.0f);
    float myVerticalSpacing = 0.0f;
    float myHorizontalSpacing = 0.0f;
    int64_t mySeed = DEFAULT_SEED;
    ScaleMode myScaleMode = ScaleMode::ASPECT_FILL_CONTENT_AWARE;
    bool myForceFullCanvasSize = false;
    SafetyPadding mySafetyPadding = SafetyPadding(0.0f, 0.0f, 0.0f, 0.0f);
    BleedMargin myBleedMargin = BleedMargin(0.0f, 0.0f, 0.0f, 0.0f);
    bool myUsingSaliency = false;
    geometry::MeasurementUnit myMeasurementUnit;
    float myDpi;
    LayoutType myLayoutType = LayoutType::Default();
    std::vector<geometry::Rect> myRestrictedAreas;
};

// The block forms: a builder handed to the callback once, then built.
TESSEL_EXPORT LayoutConfiguration
tessel_layout_composition_LayoutConfiguration_block(geometry::MeasurementUnit unit, float width, float height,
                                                    float dpi,
                                                    const std::function<void(LayoutConfiguration::Builder&)>& block);
TESSEL_EXPORT LayoutConfiguration tessel_layout_composition_LayoutConfiguration_block_with_rect(
    const geometry::Rect& canvas, geometry::MeasurementUnit unit, float dpi,
    const std::function<void(LayoutConfiguration::Builder&)>& block);
TESSEL_EXPORT LayoutConfiguration tessel_layout_composition_LayoutConfiguration_extension_block(
    const LayoutConfiguration& source, const std::function<void(LayoutConfiguration::Builder&)>& block);

} // namespace tessel::layout::composition::data
