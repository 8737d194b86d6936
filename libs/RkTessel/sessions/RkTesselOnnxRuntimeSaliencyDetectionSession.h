#pragma once

#include "RkTesselOnnxRuntimeModelSession.h"
#include "RkTesselSingleton.h"

// The saliency model: where the eye goes in a photo.
class RKTESSEL_EXPORT RkTesselOnnxRuntimeSaliencyDetectionSession : public RkTesselOnnxRuntimeModelSession, public RkTesselSingleton<RkTesselOnnxRuntimeSaliencyDetectionSession>
{
public:
    RkTesselOnnxRuntimeSaliencyDetectionSession();
};

extern template class RkTesselSingleton<RkTesselOnnxRuntimeSaliencyDetectionSession>;
