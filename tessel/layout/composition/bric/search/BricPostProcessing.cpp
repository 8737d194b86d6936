#include "layout/composition/bric/search/BricPostProcessing.h"

#include "layout/composition/bric/alignment/AddSpacing.h"
#include "layout/composition/bric/alignment/BricAlignCenter.h"
#include "layout/composition/bric/alignment/BricNaiveScale.h"

namespace tessel::layout::composition::bric {

void BricPostProcessing::align(BricNode& root) const
{
    if (myConfiguration.getForceFullCanvasSize())
        alignment::BricNaiveScale(myConfiguration).apply(root);
    else
        alignment::BricAlignCenter(myConfiguration).apply(root);
    const float vs = myConfiguration.getVerticalSpacing(), hs = myConfiguration.getHorizontalSpacing();
    if (vs > 0.0f || hs > 0.0f)
        alignment::AddSpacing(myConfiguration, vs, hs).apply(root);
}

} // namespace tessel::layout::composition::bric
