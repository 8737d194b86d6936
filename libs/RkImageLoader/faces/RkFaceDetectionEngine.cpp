#include "RkFaceDetectionEngine.h"

void RkFaceDetectionEngine::fillTable(Table* table) const
{
    table->insert(QStringLiteral("faceDetectionEngineUnknown"), faceDetectionEngineUnknown);
    table->insert(QStringLiteral("faceDetectionEngineExifFuji"), faceDetectionEngineExifFuji);
    table->insert(QStringLiteral("faceDetectionEngineExifCanon"), faceDetectionEngineExifCanon);
    table->insert(QStringLiteral("faceDetectionEngineFotoNation"), faceDetectionEngineFotoNation);
    table->insert(QStringLiteral("faceDetectionEngineIphoto"), faceDetectionEngineIphoto);
    table->insert(QStringLiteral("faceDetectionEngineTovin"), faceDetectionEngineTovin);
    table->insert(QStringLiteral("faceDetectionEngineTovinbyXMP"), faceDetectionEngineTovinbyXMP);
    table->insert(QStringLiteral("faceDetectionEnginePerfectlyClear"), faceDetectionEnginePerfectlyClear);
}
