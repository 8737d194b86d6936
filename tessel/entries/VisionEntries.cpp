#include "entries/VisionEntries.h"

#include "vision/image/PlatformImageFunctions.h"

namespace tessel::entries {

std::shared_ptr<vision::image::PlatformImage> createPlatformImage(void* nativeImage)
{
    return std::make_shared<vision::image::PlatformImage>(nativeImage);
}

void* nativeImage(const vision::image::PlatformImage& image)
{
    return image.nativeImage();
}

void registerPlatformImageFunctions(const vision::image::PlatformImageFunctionTable* table)
{
    vision::image::registerPlatformImageFunctions(table);
}

void registerOpenCVCoreFunctions(const vision::opencv::OpenCVCoreFunctionTable* table)
{
    vision::opencv::registerOpenCVCoreFunctions(table);
}

void registerOpenCVImgProcFunctions(const vision::opencv::OpenCVImgProcFunctionTable* table)
{
    vision::opencv::registerOpenCVImgProcFunctions(table);
}

void registerOpenCVMatFunctions(const vision::opencv::OpenCVMatFunctionTable* table)
{
    vision::opencv::registerOpenCVMatFunctions(table);
}

void registerOpenCVMatUtilFunctions(const vision::opencv::OpenCVMatUtilFunctionTable* table)
{
    vision::opencv::registerOpenCVMatUtilFunctions(table);
}

void registerOpenCVScalarFunctions(const vision::opencv::OpenCVScalarFunctionTable* table)
{
    vision::opencv::registerOpenCVScalarFunctions(table);
}

void registerOpenCVScalarUtilFunctions(const vision::opencv::OpenCVScalarUtilFunctionTable* table)
{
    vision::opencv::registerOpenCVScalarUtilFunctions(table);
}

} // namespace tessel::entries
