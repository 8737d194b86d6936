#include "RkTesselNetAiEvaluator.h"

#include <algorithm>
#include <string>

#include "OrtException.h"

namespace {
const std::string INPUT_NAME = "input_1";
const std::string CATEGORIES = "categorization_scores";
const std::string FEATURES = "similarity_features";
const std::string CONVENIENCE = "convenience_score";
const std::string ATTRIBUTES = "attributes";
const std::string AESTHETICS = "aesthetics_score";

std::vector<float> firstValues(const Ort::Value& value, int count, const std::string& name)
{
    if (value.elementCount() < size_t(count))
        throw Ort::Exception("the output \"" + name + "\" is too short", Ort::ErrorCode::InvalidGraph);
    return std::vector<float>(value.GetTensorData(), value.GetTensorData() + count);
}
} // namespace

RkTesselNetAiEvaluator::RkTesselNetAiEvaluator()
    : myDivisor(127.5f), myOffset(1.0f), myInputSide(224), myFeatureLength(160), myAttributesLength(6),
      myCategoriesLength(25)
{
}

QImage RkTesselNetAiEvaluator::resizeImage(const QImage& image) const
{
    return image.scaled(myInputSide, myInputSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::vector<float> RkTesselNetAiEvaluator::prepareForTensor(const QImage& image) const
{
    QImage copy = image;
    if (copy.width() != myInputSide || copy.height() != myInputSide)
        copy = resizeImage(image);
    if (copy.format() != QImage::Format_RGB32)
        copy = copy.convertToFormat(QImage::Format_RGB32);
    std::vector<float> tensor(size_t(myInputSide) * myInputSide * 3, 0.0f);
    size_t k = 0;
    for (int row = 0; row < copy.height() && row < myInputSide; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(copy.constScanLine(row));
        for (int column = 0; column < copy.width() && column < myInputSide; ++column) {
            const QRgb pixel = line[column];
            tensor[k++] = float(qBlue(pixel)) / myDivisor - myOffset;
            tensor[k++] = float(qGreen(pixel)) / myDivisor - myOffset;
            tensor[k++] = float(qRed(pixel)) / myDivisor - myOffset;
        }
    }
    return tensor;
}

RkTesselNetAiResult RkTesselNetAiEvaluator::evaluate(const QImage& image, Ort::Session& session) const
{
    std::vector<float> tensor = prepareForTensor(image);
    const Ort::Value input = Ort::Value::CreateTensor(tensor.data(), {1, myInputSide, myInputSide, 3});
    const std::vector<std::string> names = {CATEGORIES, FEATURES, CONVENIENCE, ATTRIBUTES, AESTHETICS};
    const std::vector<Ort::Value> outputs = session.Run(INPUT_NAME, input, names);
    RkTesselNetAiResult result;
    result.categories = firstValues(outputs[0], myCategoriesLength, CATEGORIES);
    result.featurePrint = firstValues(outputs[1], myFeatureLength, FEATURES);
    result.convenienceScore = firstValues(outputs[2], 1, CONVENIENCE).front();
    result.attributes = firstValues(outputs[3], myAttributesLength, ATTRIBUTES);
    result.aestheticsScore = firstValues(outputs[4], 1, AESTHETICS).front();
    return result;
}
