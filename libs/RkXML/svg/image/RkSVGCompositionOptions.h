#pragma once

#include <Qt>

#include "RkMirrorRule.h"
#include "RkXMLExport.h"

// How a composition is fitted into its rectangle and mirrored.
class RKXML_EXPORT RkSVGCompositionOptions
{
public:
    RkSVGCompositionOptions(Qt::AspectRatioMode aspectMode, const RkMirrorRule& mirrorRule);
    RkSVGCompositionOptions(const RkMirrorRule& mirrorRule, Qt::AspectRatioMode aspectMode);
    virtual ~RkSVGCompositionOptions();
    RkSVGCompositionOptions(const RkSVGCompositionOptions&) = default;
    RkSVGCompositionOptions& operator=(const RkSVGCompositionOptions&) = default;

    Qt::AspectRatioMode aspectMode() const { return myAspectMode; }
    RkMirrorRule mirrorRule() const { return myMirrorRule; }

    bool operator==(const RkSVGCompositionOptions& other) const
    {
        return myAspectMode == other.myAspectMode && myMirrorRule == other.myMirrorRule;
    }
    bool operator!=(const RkSVGCompositionOptions& other) const { return !(*this == other); }

private:
    Qt::AspectRatioMode myAspectMode;
    RkMirrorRule myMirrorRule;
};
