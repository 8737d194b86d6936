#include "OrtValue.h"

#include "OrtException.h"

namespace Ort {

Value Value::CreateTensor(float* data, const std::vector<int64_t>& shape)
{
    if (!data || shape.empty())
        throw Exception("a tensor needs data and a shape", ErrorCode::InvalidArgument);
    std::vector<int> sizes;
    for (int64_t d : shape) {
        if (d <= 0 || d > INT32_MAX)
            throw Exception("a tensor dimension must be positive", ErrorCode::InvalidArgument);
        sizes.push_back(static_cast<int>(d));
    }
    Value v;
    v.myMat = cv::Mat(static_cast<int>(sizes.size()), sizes.data(), CV_32F, data);
    return v;
}

std::vector<int64_t> Value::GetShape() const
{
    std::vector<int64_t> shape;
    for (int i = 0; i < myMat.dims; ++i)
        shape.push_back(myMat.size[i]);
    return shape;
}

} // namespace Ort
