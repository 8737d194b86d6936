#include "layout/composition/data/LayoutConfiguration.h"

#include "geometry/Measurement.h"
#include "layout/composition/data/BricConfiguration.h"
#include "layout/composition/data/RandomId.h"
#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;
using geometry::Rect;

LayoutConfiguration::LayoutConfiguration(std::string id, Rect canvas, Padding padding, float verticalSpacing,
                                         float horizontalSpacing, int64_t seed, ScaleMode scaleMode,
                                         bool forceFullCanvasSize, SafetyPadding safetyPadding,
                                         BleedMargin bleedMargin, bool usingSaliency,
                                         geometry::MeasurementUnit measurementUnit, float dpi, LayoutType layoutType,
                                         std::vector<Rect> restrictedAreas)
    : myId(std::move(id)), myCanvas(canvas), myPadding(padding), myVerticalSpacing(verticalSpacing),
      myHorizontalSpacing(horizontalSpacing), mySeed(seed), myScaleMode(scaleMode),
      myForceFullCanvasSize(forceFullCanvasSize), mySafetyPadding(safetyPadding), myBleedMargin(bleedMargin),
      myUsingSaliency(usingSaliency), myMeasurementUnit(measurementUnit), myDpi(dpi),
      myLayoutType(std::move(layoutType)), myRestrictedAreas(std::move(restrictedAreas))
{
}

Rect LayoutConfiguration::layoutRect() const
{
    float left = myCanvas.getLeft(), top = myCanvas.getTop();
    float width = myCanvas.getWidth(), height = myCanvas.getHeight();
    if (myPadding.getLeft() <= mySafetyPadding.getLeft()) {
        left -= myBleedMargin.getLeft();
        width += myBleedMargin.getLeft();
    } else {
        left += myPadding.getLeft();
        width -= myPadding.getLeft();
    }
    if (myPadding.getTop() <= mySafetyPadding.getTop()) {
        top -= myBleedMargin.getTop();
        height += myBleedMargin.getTop();
    } else {
        top += myPadding.getTop();
        height -= myPadding.getTop();
    }
    if (myPadding.getRight() <= mySafetyPadding.getRight())
        width += myBleedMargin.getRight();
    else
        width -= myPadding.getRight();
    if (myPadding.getBottom() <= mySafetyPadding.getBottom())
        height += myBleedMargin.getBottom();
    else
        height -= myPadding.getBottom();
    return Rect(left, top, width, height);
}

geometry::Offset LayoutConfiguration::bleedOffset() const
{
    return geometry::Offset(mySafetyPadding.getLeft() >= 0.0f ? -myBleedMargin.getLeft() : 0.0f,
                            mySafetyPadding.getTop() >= 0.0f ? -myBleedMargin.getTop() : 0.0f);
}

bric::BricConfiguration LayoutConfiguration::toBricConfiguration(const geometry::Size& innerSize) const
{
    Rect rect = layoutRect();
    std::vector<Rect> restricted;
    restricted.reserve(myRestrictedAreas.size());
    for (const Rect& area : myRestrictedAreas)
        restricted.emplace_back(area.getLeft() - rect.getLeft(), area.getTop() - rect.getTop(), area.getWidth(),
                                area.getHeight());
    auto measurement = std::make_shared<const geometry::Measurement>(myMeasurementUnit, myDpi);
    LayoutType type = myLayoutType;
    if (type.getKind() == LayoutType::Kind::Elegant) {
        std::vector<Padding> paddings;
        for (const Padding& p : type.getPaddings())
            paddings.push_back(p.minus(myPadding));
        type = LayoutType::Elegant(std::move(paddings));
    }
    return bric::BricConfiguration::Builder(innerSize, measurement)
        .setSeed(mySeed)
        .setForceFullCanvasSize(myForceFullCanvasSize)
        .setSafetyPadding(mySafetyPadding)
        .setUsingSaliency(myUsingSaliency)
        .setVerticalSpacing(myVerticalSpacing)
        .setHorizontalSpacing(myHorizontalSpacing)
        .setRestrictedAreas(std::move(restricted))
        .setLayoutType(type)
        .build();
}

bool LayoutConfiguration::operator==(const LayoutConfiguration& o) const
{
    return myId == o.myId && myCanvas == o.myCanvas && myPadding == o.myPadding &&
           myHorizontalSpacing == o.myHorizontalSpacing && myVerticalSpacing == o.myVerticalSpacing &&
           mySeed == o.mySeed && myScaleMode == o.myScaleMode && myForceFullCanvasSize == o.myForceFullCanvasSize &&
           mySafetyPadding == o.mySafetyPadding && myBleedMargin == o.myBleedMargin &&
           myUsingSaliency == o.myUsingSaliency && myLayoutType == o.myLayoutType &&
           myRestrictedAreas == o.myRestrictedAreas;
}

int32_t LayoutConfiguration::hashCode() const
{
    int32_t h = myCanvas.hashCode();
    h = combine(h, hashText(myId));
    h = combine(h, myPadding.hashCode());
    h = combine(h, hashFloatNumber(myVerticalSpacing));
    h = combine(h, hashFloatNumber(myHorizontalSpacing));
    h = combine(h, hashLong(mySeed));
    h = combine(h, hashBool(myForceFullCanvasSize));
    h = combine(h, static_cast<int32_t>(myScaleMode));
    h = combine(h, mySafetyPadding.hashCode());
    h = combine(h, myBleedMargin.hashCode());
    return combine(h, hashList(myRestrictedAreas, [](const Rect& r) { return r.hashCode(); }));
}

std::string LayoutConfiguration::toString() const
{
    std::string areas;
    for (const Rect& r : myRestrictedAreas)
        areas += (areas.empty() ? "" : ", ") + r.toString();
    return "LayoutConfiguration(id=" + myId + ", canvas=" + myCanvas.toString() + ", padding=" + myPadding.toString() +
           ", verticalSpacing=" + floatText(myVerticalSpacing) +
           ", horizontalSpacing=" + floatText(myHorizontalSpacing) + ", seed=" + std::to_string(mySeed) +
           ", scaleMode=" + data::toString(myScaleMode) +
           ", forceFullCanvasSize=" + (myForceFullCanvasSize ? "true" : "false") +
           ", safetyPadding=" + mySafetyPadding.toString() + ", bleedMargin=" + myBleedMargin.toString() +
           ", usingSaliency=" + (myUsingSaliency ? "true" : "false") +
           ", measurementUnit=" + geometry::toString(myMeasurementUnit) + ", dpi=" + floatText(myDpi) +
           ",layoutType=" + myLayoutType.toString() + ", restrictedAreas=[" + areas + "])";
}

// ---- Builder ----

LayoutConfiguration::Builder::Builder(const Rect& canvas, geometry::MeasurementUnit unit, float dpi)
    : myId(randomId("layout")), myCanvas(canvas), myMeasurementUnit(unit), myDpi(dpi)
{
}

LayoutConfiguration::Builder::Builder(geometry::MeasurementUnit unit, float left, float top, float width,
                                      float height, float dpi)
    : Builder(Rect(left, top, width, height), unit, dpi)
{
}

LayoutConfiguration::Builder::Builder(geometry::MeasurementUnit unit, float width, float height, float dpi)
    : Builder(Rect(0.0f, 0.0f, width, height), unit, dpi)
{
}

LayoutConfiguration::Builder::Builder(const Rect& canvas, geometry::MeasurementUnit unit,
                                      const LayoutConfiguration& source, float dpi)
    : Builder(canvas, unit, dpi)
{
    copyFrom(source);
}

LayoutConfiguration::Builder::Builder(const LayoutConfiguration& source)
    : Builder(source.getCanvas(), source.getMeasurementUnit(), source.getDpi())
{
    copyFrom(source);
}

void LayoutConfiguration::Builder::copyFrom(const LayoutConfiguration& s)
{
    myId = s.getId();
    myPadding = s.getPadding();
    myVerticalSpacing = s.getVerticalSpacing();
    myHorizontalSpacing = s.getHorizontalSpacing();
    mySeed = s.getSeed();
    myScaleMode = s.getScaleMode();
    myForceFullCanvasSize = s.getForceFullCanvasSize();
    mySafetyPadding = s.getSafetyPadding();
    myBleedMargin = s.getBleedMargin();
    myUsingSaliency = s.isUsingSaliency();
    myLayoutType = s.getLayoutType();
    myRestrictedAreas = s.getRestrictedAreas();
}

using B = LayoutConfiguration::Builder;

B& B::addRestrictedArea(const Rect& area) { myRestrictedAreas.push_back(area); return *this; }
B& B::addRestrictedArea(float l, float t, float w, float h) { return addRestrictedArea(Rect(l, t, w, h)); }
B& B::setRestrictedAreas(const std::vector<Rect>& areas) { myRestrictedAreas = areas; return *this; }
B& B::setBleedMargin(const BleedMargin& m) { myBleedMargin = m; return *this; }
B& B::setBleedMargin(float v) { return setBleedMargin(BleedMargin(v, v, v, v)); }
B& B::setBleedMargin(float l, float t, float r, float b) { return setBleedMargin(BleedMargin(l, t, r, b)); }
B& B::setLeftBleedMargin(float v)
{
    const auto& m = myBleedMargin;
    return setBleedMargin(v, m.getTop(), m.getRight(), m.getBottom());
}
B& B::setTopBleedMargin(float v)
{
    const auto& m = myBleedMargin;
    return setBleedMargin(m.getLeft(), v, m.getRight(), m.getBottom());
}
B& B::setRightBleedMargin(float v)
{
    const auto& m = myBleedMargin;
    return setBleedMargin(m.getLeft(), m.getTop(), v, m.getBottom());
}
B& B::setBottomBleedMargin(float v)
{
    const auto& m = myBleedMargin;
    return setBleedMargin(m.getLeft(), m.getTop(), m.getRight(), v);
}
B& B::setPadding(const Padding& p) { myPadding = p; return *this; }
B& B::setPadding(float v) { return setPadding(Padding(v)); }
B& B::setPadding(float l, float t, float r, float b) { return setPadding(Padding(l, t, r, b)); }
B& B::setLeftPadding(float v)
{
    const auto& p = myPadding;
    return setPadding(v, p.getTop(), p.getRight(), p.getBottom());
}
B& B::setTopPadding(float v)
{
    const auto& p = myPadding;
    return setPadding(p.getLeft(), v, p.getRight(), p.getBottom());
}
B& B::setRightPadding(float v)
{
    const auto& p = myPadding;
    return setPadding(p.getLeft(), p.getTop(), v, p.getBottom());
}
B& B::setBottomPadding(float v)
{
    const auto& p = myPadding;
    return setPadding(p.getLeft(), p.getTop(), p.getRight(), v);
}
B& B::setSafetyPadding(const SafetyPadding& p) { mySafetyPadding = p; return *this; }
B& B::setSafetyPadding(float v) { return setSafetyPadding(SafetyPadding(v, v, v, v)); }
B& B::setSafetyPadding(float l, float t, float r, float b) { return setSafetyPadding(SafetyPadding(l, t, r, b)); }
B& B::setLeftSafetyPadding(float v)
{
    const auto& p = mySafetyPadding;
    return setSafetyPadding(v, p.getTop(), p.getRight(), p.getBottom());
}
B& B::setTopSafetyPadding(float v)
{
    const auto& p = mySafetyPadding;
    return setSafetyPadding(p.getLeft(), v, p.getRight(), p.getBottom());
}
B& B::setRightSafetyPadding(float v)
{
    const auto& p = mySafetyPadding;
    return setSafetyPadding(p.getLeft(), p.getTop(), v, p.getBottom());
}
B& B::setBottomSafetyPadding(float v)
{
    const auto& p = mySafetyPadding;
    return setSafetyPadding(p.getLeft(), p.getTop(), p.getRight(), v);
}
B& B::setSpacing(float v) { myHorizontalSpacing = v; myVerticalSpacing = v; return *this; }
B& B::setHorizontalSpacing(float v) { myHorizontalSpacing = v; return *this; }
B& B::setVerticalSpacing(float v) { myVerticalSpacing = v; return *this; }
B& B::setForceToCanvasSize(bool f) { myForceFullCanvasSize = f; return *this; }
B& B::setUsingSaliency(bool f) { myUsingSaliency = f; return *this; }
B& B::setId(const std::string& id) { myId = id; return *this; }
B& B::setSeed(int64_t seed) { mySeed = seed; return *this; }
B& B::setScaleMode(ScaleMode mode) { myScaleMode = mode; return *this; }
B& B::setLayoutType(const LayoutType& type) { myLayoutType = type; return *this; }

LayoutConfiguration B::build() const
{
    return LayoutConfiguration(myId, myCanvas, myPadding, myVerticalSpacing, myHorizontalSpacing, mySeed, myScaleMode,
                               myForceFullCanvasSize, mySafetyPadding, myBleedMargin, myUsingSaliency,
                               myMeasurementUnit, myDpi, myLayoutType, myRestrictedAreas);
}

LayoutConfiguration tessel_layout_composition_LayoutConfiguration_block(
    geometry::MeasurementUnit unit, float width, float height, float dpi,
    const std::function<void(LayoutConfiguration::Builder&)>& block)
{
    LayoutConfiguration::Builder builder(unit, width, height, dpi);
    block(builder);
    return builder.build();
}

LayoutConfiguration tessel_layout_composition_LayoutConfiguration_block_with_rect(
    const Rect& canvas, geometry::MeasurementUnit unit, float dpi,
    const std::function<void(LayoutConfiguration::Builder&)>& block)
{
    LayoutConfiguration::Builder builder(canvas, unit, dpi);
    block(builder);
    return builder.build();
}

LayoutConfiguration tessel_layout_composition_LayoutConfiguration_extension_block(
    const LayoutConfiguration& source, const std::function<void(LayoutConfiguration::Builder&)>& block)
{
    LayoutConfiguration::Builder builder(source);
    block(builder);
    return builder.build();
}

} // namespace tessel::layout::composition::data
