#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "vision/matrix/OpenCVEnums.h"
#include "vision/matrix/OpenCVScalar.h"

namespace tessel::vision::opencv {

class OpenCVMat;
using OpenCVMatPtr = std::shared_ptr<OpenCVMat>;

// A host matrix. Whoever obtains a matrix releases it; releasing a matrix
// also frees the views made from it.
class TESSEL_EXPORT OpenCVMat
{
public:
    virtual ~OpenCVMat() = default;

    int32_t cols() const { return width(); }
    virtual int32_t height() const = 0;
    int32_t rows() const { return height(); }
    virtual OpenCVType type() const = 0;
    virtual int32_t width() const = 0;
    virtual int32_t channels() const = 0;
    virtual OpenCVMatPtr convertTo(OpenCVDepthType depth) const = 0;
    virtual OpenCVMatPtr copy() const = 0;
    virtual void copyTo(const OpenCVMat& destination) const = 0;
    virtual OpenCVMatPtr cvtColor(internal::OpenCVColorConversion conversion) const = 0;
    virtual OpenCVMatPtr div(const OpenCVScalar& scalar) const = 0;
    // Fill the whole array from element (row, column) on, row-major with
    // channels interleaved. Fail as an invalid argument when the range leaves
    // the matrix (or its row, for a view narrower than its source) or the
    // depth does not match the array.
    virtual void get(int32_t row, int32_t column, std::vector<uint8_t>& out) const = 0;
    virtual void get(int32_t row, int32_t column, std::vector<double>& out) const = 0;
    virtual void get(int32_t row, int32_t column, std::vector<float>& out) const = 0;
    virtual void get(int32_t row, int32_t column, std::vector<int32_t>& out) const = 0;
    virtual OpenCVMatPtr minus(const OpenCVScalar& scalar) const = 0;
    virtual OpenCVMatPtr plus(const OpenCVScalar& scalar) const = 0;
    // Write the whole array from element (row, column) on; same checks as get.
    virtual void put(int32_t row, int32_t column, const std::vector<uint8_t>& values) = 0;
    virtual void put(int32_t row, int32_t column, const std::vector<float>& values) = 0;
    virtual void put(int32_t row, int32_t column, const std::vector<int32_t>& values) = 0;
    virtual void release() = 0;
    virtual OpenCVMatPtr resize(int32_t width, int32_t height, OpenCVInterpolationType interpolation) const = 0;
    // A view of rows rowStart..rowEnd-1 and columns colStart..colEnd-1; fails
    // as an invalid argument for a range outside the matrix.
    virtual OpenCVMatPtr subMat(int32_t rowStart, int32_t rowEnd, int32_t colStart, int32_t colEnd) const = 0;
    virtual OpenCVMatPtr times(const OpenCVScalar& scalar) const = 0;

    virtual std::string toString() const = 0;
};

} // namespace tessel::vision::opencv
