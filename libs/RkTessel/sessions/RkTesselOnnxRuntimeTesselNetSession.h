#pragma once

#include "RkTesselOnnxRuntimeModelSession.h"
#include "RkTesselSingleton.h"

// The vision model: rates a photo (aesthetics, attributes, categories,
// convenience, a feature vector).
class RKTESSEL_EXPORT RkTesselOnnxRuntimeTesselNetSession : public RkTesselOnnxRuntimeModelSession, public RkTesselSingleton<RkTesselOnnxRuntimeTesselNetSession>
{
public:
    RkTesselOnnxRuntimeTesselNetSession();
};

extern template class RkTesselSingleton<RkTesselOnnxRuntimeTesselNetSession>;
