#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/data/AutoLayoutVariants.h"
#include "layout/composition/data/LayoutDescription.h"

namespace tessel::layout::composition {

// The entry to automatic page layout: one finished layout of a description,
// or a short list of visibly different ones, best first.
class TESSEL_EXPORT AutoLayoutCreator
{
public:
    static constexpr int32_t DEFAULT_VARIANTS = 7;
    // Stands for "no count given" and selects the default.
    static constexpr int32_t VARIANTS_NOT_GIVEN = std::numeric_limits<int32_t>::min();

    AutoLayoutCreator() = default;

    // Without items the empty layout of the configuration.
    data::AutoLayoutPtr createAutoLayout(const data::LayoutDescription& description) const;
    data::AutoLayoutPtr createAutoLayout(const std::function<void(data::LayoutDescription::Builder&)>& block) const;
    // At most maxVariants layouts (one empty layout without items); a negative
    // count other than the marker fails as an invalid argument.
    data::AutoLayoutVariants createAutoLayoutVariants(int32_t maxVariants,
                                                      const data::LayoutDescription& description) const;
    data::AutoLayoutVariants
    createAutoLayoutVariants(int32_t maxVariants,
                             const std::function<void(data::LayoutDescription::Builder&)>& block) const;
    // The page without areas: the configuration's id and canvas, complied.
    static data::AutoLayoutPtr createEmptyLayout(const data::LayoutConfiguration& configuration);
};

} // namespace tessel::layout::composition
