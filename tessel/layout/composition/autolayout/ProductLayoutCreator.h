#pragma once

#include <functional>

#include "layout/composition/data/ProductLayout.h"
#include "layout/composition/data/ProductLayoutDescription.h"

namespace tessel::layout::composition {

// Lays out one product surface: every part composed once, parts side by side
// in one band brought to a common height, then modifiers across the parts.
class TESSEL_EXPORT ProductLayoutCreator
{
public:
    static const ProductLayoutCreator& instance();

    data::ProductLayoutPtr createProductLayout(const data::ProductLayoutDescription& description) const;
    data::ProductLayoutPtr
    createProductLayout(const std::function<void(data::ProductLayoutDescription::Builder&)>& block) const;
};

} // namespace tessel::layout::composition
