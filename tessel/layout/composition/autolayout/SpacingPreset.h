#pragma once

#include "TesselExport.h"

namespace tessel::layout::composition {

// Named pairs of spacing and padding, in the unit of the layout configuration.
enum class SpacingPreset { NO_PADDING, EQUAL_SPACING, FLEXIBLE_PADDING };

inline float spacingOf(SpacingPreset preset)
{
    return preset == SpacingPreset::EQUAL_SPACING ? 80.0f : 40.0f;
}

inline float paddingOf(SpacingPreset preset)
{
    return preset == SpacingPreset::NO_PADDING ? 0.0f : 80.0f;
}

} // namespace tessel::layout::composition
