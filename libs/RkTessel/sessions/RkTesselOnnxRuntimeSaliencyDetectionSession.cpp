#include "RkTesselOnnxRuntimeSaliencyDetectionSession.h"

template class RkTesselSingleton<RkTesselOnnxRuntimeSaliencyDetectionSession>;

RkTesselOnnxRuntimeSaliencyDetectionSession::RkTesselOnnxRuntimeSaliencyDetectionSession() : RkTesselOnnxRuntimeModelSession(QStringLiteral(":poolnet.onnx")) {}
