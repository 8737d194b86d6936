#pragma once

#include <cstdint>
#include <memory>

#include "TesselExport.h"
#include "vision/FaceCaptureQuality.h"
#include "vision/image/PlatformImage.h"
#include "vision/image/PlatformImageFunctionTable.h"
#include "vision/matrix/OpenCVHostTables.h"

// The entries through which the host hands over its image and matrix tables
// and wraps its images, and the face capture quality.
namespace tessel::entries {

struct VisionSlots
{
    static constexpr int32_t platformImageCreate = 2135;
    static constexpr int32_t platformImageNative = 2137;
    static constexpr int32_t registerPlatformImageFunctions = 2144;
    static constexpr int32_t registerOpenCVCoreFunctions = 2310;
    static constexpr int32_t registerOpenCVImgProcFunctions = 2312;
    static constexpr int32_t registerOpenCVMatFunctions = 2313;
    static constexpr int32_t registerOpenCVMatUtilFunctions = 2315;
    static constexpr int32_t registerOpenCVScalarFunctions = 2316;
    static constexpr int32_t registerOpenCVScalarUtilFunctions = 2318;
    static constexpr int32_t computeCaptureQuality = 2416;
    static constexpr int32_t faceSizeScore = 2417;
    static constexpr int32_t facePositionScore = 2418;
};

TESSEL_EXPORT std::shared_ptr<vision::image::PlatformImage> createPlatformImage(void* nativeImage);
TESSEL_EXPORT void* nativeImage(const vision::image::PlatformImage& image);
TESSEL_EXPORT void registerPlatformImageFunctions(const vision::image::PlatformImageFunctionTable* table);
TESSEL_EXPORT void registerOpenCVCoreFunctions(const vision::opencv::OpenCVCoreFunctionTable* table);
TESSEL_EXPORT void registerOpenCVImgProcFunctions(const vision::opencv::OpenCVImgProcFunctionTable* table);
TESSEL_EXPORT void registerOpenCVMatFunctions(const vision::opencv::OpenCVMatFunctionTable* table);
TESSEL_EXPORT void registerOpenCVMatUtilFunctions(const vision::opencv::OpenCVMatUtilFunctionTable* table);
TESSEL_EXPORT void registerOpenCVScalarFunctions(const vision::opencv::OpenCVScalarFunctionTable* table);
TESSEL_EXPORT void registerOpenCVScalarUtilFunctions(const vision::opencv::OpenCVScalarUtilFunctionTable* table);

} // namespace tessel::entries
