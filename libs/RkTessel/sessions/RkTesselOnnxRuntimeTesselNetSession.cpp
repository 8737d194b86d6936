#include "RkTesselOnnxRuntimeTesselNetSession.h"

template class RkTesselSingleton<RkTesselOnnxRuntimeTesselNetSession>;

RkTesselOnnxRuntimeTesselNetSession::RkTesselOnnxRuntimeTesselNetSession() : RkTesselOnnxRuntimeModelSession(QStringLiteral(":tesselnet_v1.4.2.onnx")) {}
