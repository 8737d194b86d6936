#include "layout/composition/modifier/ModifierChain.h"

#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/modifier/ConstraintAnnotator.h"
#include "layout/composition/modifier/ImageTransformer.h"
#include "layout/composition/modifier/SafetyPaddingValidator.h"
#include "layout/composition/node/LayoutNode.h"

namespace tessel::layout::composition::modifier {

void applyModifiers(node::LayoutNode& layout, const data::LayoutDescription& description)
{
    for (const auto& m : description.getModifier())
        if (m)
            m->modify(layout, description);
    ImageTransformer().modify(layout, description);
    if (!(description.getConfiguration().getSafetyPadding() == data::SafetyPadding::ZERO))
        SafetyPaddingValidator().modify(layout, description);
    ConstraintAnnotator().modify(layout, description);
}

} // namespace tessel::layout::composition::modifier
