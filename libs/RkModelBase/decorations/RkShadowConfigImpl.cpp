#include "RkShadowConfigImpl.h"

RkShadowConfigImpl::RkShadowConfigImpl()
    : myEnabled(false), myDistance(20, UNIT_PIXEL), myAngle(135), myIntensity(128), myBlur(2, UNIT_PIXEL),
      myOverhang(20, UNIT_PIXEL)
{
}

RkShadowConfigImpl::RkShadowConfigImpl(bool enabled, const RkDistance& distance, const RkAngle& angle, int intensity,
                                       const RkDistance& blur, const RkDistance& overhang)
    : myEnabled(enabled), myDistance(distance), myAngle(angle), myIntensity(intensity), myBlur(blur),
      myOverhang(overhang)
{
}

RkShadowConfigImpl RkShadowConfigImpl::defaultConfig()
{
    static const RkShadowConfigImpl ourDefault;
    return ourDefault;
}
