#pragma once

#include <cstdint>

#include "TesselExport.h"
#include "geometry/Rect.h"

// How well a detected face came out: position in the frame, size, open eyes
// and a smile, each 0..1.
namespace tessel::vision {

TESSEL_EXPORT float computeCaptureQuality(float positionScore, float sizeScore, float eyesOpenProbability,
                                          float smilingProbability);
// A face area (fraction of the photo) between 0.07 and 0.12 scores 1.
TESSEL_EXPORT float faceSizeScore(int32_t totalCountOfFaces, float faceArea);
// 1 for a face at least a tenth of the photo away from every edge.
TESSEL_EXPORT float facePositionScore(const geometry::Rect& boundingBox);

} // namespace tessel::vision
