#pragma once

#include <QSharedData>

#include "RkAngle.h"
#include "RkDistance.h"
#include "RkModelBaseExport.h"

// The shared data of a shadow configuration.
class RKMODELBASE_EXPORT RkShadowConfigImpl : public QSharedData
{
public:
    RkShadowConfigImpl();
    RkShadowConfigImpl(bool enabled, const RkDistance& distance, const RkAngle& angle, int intensity,
                       const RkDistance& blur, const RkDistance& overhang);
    virtual ~RkShadowConfigImpl() = default;
    RkShadowConfigImpl(const RkShadowConfigImpl&) = default;

    static RkShadowConfigImpl defaultConfig();
    void setIntensity(int intensity) { myIntensity = intensity; }

    bool myEnabled = false;
    RkDistance myDistance;
    RkAngle myAngle;
    int myIntensity = 128;
    RkDistance myBlur;
    RkDistance myOverhang;
};
