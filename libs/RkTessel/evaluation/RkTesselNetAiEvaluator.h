#pragma once

#include <QImage>
#include <vector>

#include "OrtSession.h"
#include "RkTesselExport.h"
#include "RkTesselNetAiResult.h"

// Runs the vision model on one photo. Holds only fixed settings; the caller
// passes the session (from its pool), so evaluators run on any thread.
class RKTESSEL_EXPORT RkTesselNetAiEvaluator
{
public:
    RkTesselNetAiEvaluator();

    // Stretched to exactly 224 x 224, nearest pixel.
    QImage resizeImage(const QImage& image) const;
    // 224 x 224 pixels row by row, each as blue, green, red in -1..1.
    std::vector<float> prepareForTensor(const QImage& image) const;
    // The model's outputs for the photo. Fails with Ort::Exception when the
    // model cannot run or lacks an output.
    RkTesselNetAiResult evaluate(const QImage& image, Ort::Session& session) const;

private:
    const float myDivisor;
    const float myOffset;
    const int myInputSide;
    const int myFeatureLength;
    const int myAttributesLength;
    const int myCategoriesLength;
};
