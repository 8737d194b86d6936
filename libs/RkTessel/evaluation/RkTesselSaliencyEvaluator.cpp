#include "RkTesselSaliencyEvaluator.h"

#include <cmath>
#include <string>

#include "OrtException.h"

namespace {
const std::string INPUT_NAME = "input";
const std::string OUTPUT_NAME = "saliency map";
const float MEAN[3] = {0.485f, 0.456f, 0.406f};
const float DEVIATION[3] = {0.229f, 0.224f, 0.225f};

float normalised(int value, int plane)
{
    return float((double(value) / 255.0 - double(MEAN[plane])) / double(DEVIATION[plane]));
}
} // namespace

RkTesselSaliencyEvaluator::RkTesselSaliencyEvaluator() : myInputSide(224), myElementCount(3 * 224 * 224) {}

QImage RkTesselSaliencyEvaluator::resizeImage(const QImage& image) const
{
    return image.scaled(myInputSide, myInputSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::vector<float> RkTesselSaliencyEvaluator::prepareForTensor(const QImage& image) const
{
    QImage copy = image;
    if (copy.width() != myInputSide || copy.height() != myInputSide)
        copy = resizeImage(image);
    if (copy.format() != QImage::Format_RGB32)
        copy = copy.convertToFormat(QImage::Format_RGB32);
    std::vector<float> tensor(size_t(myElementCount), 0.0f);
    const size_t plane = size_t(myInputSide) * myInputSide;
    for (int row = 0; row < copy.height() && row < myInputSide; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(copy.constScanLine(row));
        for (int column = 0; column < copy.width() && column < myInputSide; ++column) {
            const size_t k = size_t(row) * myInputSide + column;
            tensor[k] = normalised(qRed(line[column]), 0);
            tensor[k + plane] = normalised(qGreen(line[column]), 1);
            tensor[k + 2 * plane] = normalised(qBlue(line[column]), 2);
        }
    }
    return tensor;
}

std::vector<float> RkTesselSaliencyEvaluator::saliencyValues(const QImage& image, Ort::Session& session) const
{
    std::vector<float> tensor = prepareForTensor(image);
    const Ort::Value input = Ort::Value::CreateTensor(tensor.data(), {1, 3, myInputSide, myInputSide});
    const std::vector<Ort::Value> outputs = session.Run(INPUT_NAME, input, {OUTPUT_NAME});
    const size_t count = size_t(myInputSide) * myInputSide;
    if (outputs.front().elementCount() < count)
        throw Ort::Exception("the saliency map is too small", Ort::ErrorCode::InvalidGraph);
    const float* raw = outputs.front().GetTensorData();
    std::vector<float> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = 1.0f / (1.0f + std::exp(-raw[i]));
    return values;
}
