#pragma once

#include "geometry/MeasurementUnit.h"
#include "layout/composition/data/LayoutConfiguration.h"

namespace tessel::layout::composition {

// Ready-made changes of a configuration; each returns a new configuration
// that fills its canvas and leaves the given one alone.
class TESSEL_EXPORT LayoutPresetFactory
{
public:
    static const LayoutPresetFactory& instance();

    data::LayoutConfiguration edgeToEdge(const data::LayoutConfiguration& c) const;
    data::LayoutConfiguration uniformSpacing(const data::LayoutConfiguration& c, float x) const;
    // Left and right padding (width - height - 2x) / 2, unbounded; top and bottom x.
    data::LayoutConfiguration centeredPadding(const data::LayoutConfiguration& c, float x) const;
    data::LayoutConfiguration bottomPaddingFraction(const data::LayoutConfiguration& c, float f) const;
    data::LayoutConfiguration sidePaddingFraction(const data::LayoutConfiguration& c,
                                                  data::LayoutConfiguration::LayoutPageType pageType, float f) const;

    // A configuration of the canvas (0, 0, width, height) with all other settings at their defaults.
    static data::LayoutConfiguration plain(geometry::MeasurementUnit unit, float width, float height, float dpi);
};

} // namespace tessel::layout::composition
