#pragma once

#include "RkRenderingRule.h"
#include "RkSVGComposition.h"
#include "RkSpotColor.h"
#include "RkXMLExport.h"

// What a drawing pass knows about the page, from which the variant of a
// composition for that pass follows.
class RKXML_EXPORT RkSVGCompositionRenderSituation
{
public:
    explicit RkSVGCompositionRenderSituation(const RkRenderingRule& rules);
    RkSVGCompositionRenderSituation(const RkRenderingRule& rules, const RkSpotColor& spotColor,
                                    bool spotColorAllowed, bool spotColorWanted);
    virtual ~RkSVGCompositionRenderSituation();
    RkSVGCompositionRenderSituation(const RkSVGCompositionRenderSituation&) = default;
    RkSVGCompositionRenderSituation& operator=(const RkSVGCompositionRenderSituation&) = default;

    static RkSVGCompositionRenderSituation createForThumbnail(const RkSpotColor& spotColor,
                                                              const RkRenderingRule& rules);

    RkRenderingRule renderingRules() const { return myRenderingRules; }
    RkSVGComposition::Variant variantForSituation() const;

private:
    RkRenderingRule myRenderingRules;
    RkSpotColor mySpotColor;
    bool mySpotColorAllowed = false;
    bool mySpotColorWanted = false;
};
