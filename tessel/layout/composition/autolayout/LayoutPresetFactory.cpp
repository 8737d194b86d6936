#include "layout/composition/autolayout/LayoutPresetFactory.h"

#include <functional>

namespace tessel::layout::composition {

using data::LayoutConfiguration;

namespace {
LayoutConfiguration changed(const LayoutConfiguration& c, const std::function<void(LayoutConfiguration::Builder&)>& change)
{
    LayoutConfiguration::Builder b(c);
    change(b);
    b.setForceToCanvasSize(true);
    return b.build();
}
} // namespace

const LayoutPresetFactory& LayoutPresetFactory::instance()
{
    static const LayoutPresetFactory factory;
    return factory;
}

LayoutConfiguration LayoutPresetFactory::edgeToEdge(const LayoutConfiguration& c) const
{
    return changed(c, [](LayoutConfiguration::Builder& b) { b.setSpacing(0.0f).setPadding(0.0f); });
}

LayoutConfiguration LayoutPresetFactory::uniformSpacing(const LayoutConfiguration& c, float x) const
{
    return changed(c, [x](LayoutConfiguration::Builder& b) { b.setPadding(x).setSpacing(x); });
}

LayoutConfiguration LayoutPresetFactory::centeredPadding(const LayoutConfiguration& c, float x) const
{
    const float side = (c.getCanvas().getWidth() - c.getCanvas().getHeight() - 2.0f * x) * 0.5f;
    return changed(c, [&](LayoutConfiguration::Builder& b) { b.setPadding(side, x, side, x); });
}

LayoutConfiguration LayoutPresetFactory::bottomPaddingFraction(const LayoutConfiguration& c, float f) const
{
    return changed(c, [&](LayoutConfiguration::Builder& b) { b.setBottomPadding(f * c.getCanvas().getHeight()); });
}

LayoutConfiguration LayoutPresetFactory::sidePaddingFraction(const LayoutConfiguration& c,
                                                             LayoutConfiguration::LayoutPageType pageType, float f) const
{
    const float v = f * c.getCanvas().getWidth();
    return changed(c, [&](LayoutConfiguration::Builder& b) {
        if (pageType == LayoutConfiguration::LayoutPageType::RIGHT_PAGE)
            b.setRightPadding(v);
        else
            b.setLeftPadding(v);
    });
}

LayoutConfiguration LayoutPresetFactory::plain(geometry::MeasurementUnit unit, float width, float height, float dpi)
{
    return LayoutConfiguration::Builder(geometry::Rect(0.0f, 0.0f, width, height), unit, dpi).build();
}

} // namespace tessel::layout::composition
