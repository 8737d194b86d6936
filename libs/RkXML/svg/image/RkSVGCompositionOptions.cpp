#include "RkSVGCompositionOptions.h"

RkSVGCompositionOptions::RkSVGCompositionOptions(Qt::AspectRatioMode aspectMode, const RkMirrorRule& mirrorRule)
    : myAspectMode(aspectMode), myMirrorRule(mirrorRule)
{
}

RkSVGCompositionOptions::RkSVGCompositionOptions(const RkMirrorRule& mirrorRule, Qt::AspectRatioMode aspectMode)
    : myAspectMode(aspectMode), myMirrorRule(mirrorRule)
{
}

RkSVGCompositionOptions::~RkSVGCompositionOptions() = default;
