#pragma once

#include "RkEnumWrapper.h"
#include "RkImageLoaderExport.h"

enum RkFaceDetectionEngineType : int {
    faceDetectionEngineUnknown = 0,
    faceDetectionEngineExifFuji = 1,
    faceDetectionEngineExifCanon = 2,
    faceDetectionEngineFotoNation = 3,
    faceDetectionEngineIphoto = 4,
    faceDetectionEngineTovin = 5,
    faceDetectionEngineTovinbyXMP = 6,
    faceDetectionEnginePerfectlyClear = 7,
};

// Where a face rectangle came from: a camera's maker note, a detector, or the
// XMP face regions of the file.
class RKIMAGELOADER_EXPORT RkFaceDetectionEngine : public RkEnumWrapper<RkFaceDetectionEngineType>
{
public:
    RkFaceDetectionEngine(RkFaceDetectionEngineType value = faceDetectionEngineUnknown) : RkEnumWrapper(value) {}
    explicit RkFaceDetectionEngine(const QString& text) : RkEnumWrapper(faceDetectionEngineUnknown)
    {
        setValue(text);
    }

    void fillTable(Table* table) const override;
};
