#pragma once

#include <cstdint>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "RkTesselExport.h"

namespace Ort {

// A float tensor: an input laid over the caller's floats without a copy, or an
// output that owns what the model computed.
class RKTESSEL_EXPORT Value
{
public:
    Value() = default;
    // data must hold the product of the shape's dimensions and outlive the value.
    static Value CreateTensor(float* data, const std::vector<int64_t>& shape);
    static Value fromMat(cv::Mat mat) { Value v; v.myMat = std::move(mat); return v; }

    bool IsTensor() const { return !myMat.empty(); }
    const float* GetTensorData() const { return myMat.ptr<float>(); }
    size_t elementCount() const { return myMat.total(); }
    std::vector<int64_t> GetShape() const;
    const cv::Mat& mat() const { return myMat; }

private:
    cv::Mat myMat;
};

} // namespace Ort
