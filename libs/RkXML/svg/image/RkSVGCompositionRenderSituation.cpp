#include "RkSVGCompositionRenderSituation.h"

RkSVGCompositionRenderSituation::RkSVGCompositionRenderSituation(const RkRenderingRule& rules)
    : myRenderingRules(rules)
{
}

RkSVGCompositionRenderSituation::RkSVGCompositionRenderSituation(const RkRenderingRule& rules,
                                                                 const RkSpotColor& spotColor,
                                                                 bool spotColorAllowed, bool spotColorWanted)
    : myRenderingRules(rules),
      mySpotColor(spotColor),
      mySpotColorAllowed(spotColorAllowed),
      mySpotColorWanted(spotColorWanted)
{
}

RkSVGCompositionRenderSituation::~RkSVGCompositionRenderSituation() = default;

RkSVGCompositionRenderSituation RkSVGCompositionRenderSituation::createForThumbnail(const RkSpotColor& spotColor,
                                                                                   const RkRenderingRule& rules)
{
    RkRenderingRule thumbnailRules(rules);
    thumbnailRules.expandTo(RENDER_THUMBNAIL);
    return RkSVGCompositionRenderSituation(thumbnailRules, spotColor, spotColor.isValid(), spotColor.isValid());
}

RkSVGComposition::Variant RkSVGCompositionRenderSituation::variantForSituation() const
{
    const bool spotColorUsable = !mySpotColor.isNull() && mySpotColorAllowed;
    const bool spotColorOnly = myRenderingRules.matches(RENDER_SPOT_COLOR_ONLY);
    if (!spotColorUsable)
        return spotColorOnly ? RkSVGComposition::NoSpotColorPart : RkSVGComposition::Normal;
    if (spotColorOnly)
        return mySpotColorWanted ? RkSVGComposition::SpotColorOnly : RkSVGComposition::NoSpotColorPart;
    return mySpotColorWanted ? RkSVGComposition::DropSpotColor : RkSVGComposition::Normal;
}
