// SVG transform lists ("translate(10) rotate(45 1 2) matrix(...)") from template files.
#include "RkFuzzSupport.h"
#include "RkSVGTransformReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RkFuzzSupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RkSVGTransformReader::parseTransformationMatrix(QString::fromUtf8(RkFuzzSupport::bytesOf(data, size)));
    return 0;
}
