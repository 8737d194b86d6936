#pragma once

#include <QImage>
#include <vector>

#include "OrtSession.h"
#include "RkTesselExport.h"

// Runs the saliency model on one photo: a 224 x 224 map, row by row, of how
// strongly each point draws the eye, in 0..1.
class RKTESSEL_EXPORT RkTesselSaliencyEvaluator
{
public:
    RkTesselSaliencyEvaluator();

    // Stretched to exactly 224 x 224, smoothly.
    QImage resizeImage(const QImage& image) const;
    // Three planes (red, green, blue) of 224 x 224 normalised values.
    std::vector<float> prepareForTensor(const QImage& image) const;
    // The model's raw scores through the logistic function. Fails with
    // Ort::Exception when the model cannot run.
    std::vector<float> saliencyValues(const QImage& image, Ort::Session& session) const;

private:
    const int myInputSide;
    const int64_t myElementCount;
};
