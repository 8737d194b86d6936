#pragma once

// One property of a design element as the order records it; single bits that
// order by their value.
enum RkDesignPropertyKey : int {
    DESIGN_PROPERTY_KEY_ID = 1,
    DESIGN_PROPERTY_KEY_MODIFIED = 2,
    DESIGN_PROPERTY_KEY_HUE = 4,
    DESIGN_PROPERTY_KEY_FADING = 8,
    DESIGN_PROPERTY_KEY_VARIANT = 16,
    DESIGN_PROPERTY_KEY_STYLESHEET = 32,
    DESIGN_PROPERTY_KEY_SPOTCOLOR = 64,
    DESIGN_PROPERTY_KEY_SPOTID = 128,
    DESIGN_PROPERTY_KEY_STYLE_VARIANT = 256,
};
