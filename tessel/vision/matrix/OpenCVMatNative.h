#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "vision/matrix/OpenCVMat.h"

namespace tessel::vision::opencv {

// The handle of a host matrix. The engine remembers which handles are views
// of which sources, so that a view of a released source, or a released
// handle, fails with a clear error instead of reaching freed memory.
class TESSEL_EXPORT OpenCVMatNative : public OpenCVMat, public std::enable_shared_from_this<OpenCVMatNative>
{
public:
    explicit OpenCVMatNative(void* nativePtr);

    void* nativePtr() const { return myNativePtr; }
    // Fails as an invalid argument once this matrix or a source of it was released.
    void* livePtr() const;
    bool isReleased() const;
    void close() { release(); }
    // The host frees this matrix together with the other one (a plane split
    // from it, a source merged into it): once the other is released, so is this.
    void dependOn(const OpenCVMatNative& other) const;

    int32_t height() const override;
    OpenCVType type() const override;
    int32_t width() const override;
    int32_t channels() const override;
    OpenCVMatPtr convertTo(OpenCVDepthType depth) const override;
    OpenCVMatPtr copy() const override;
    void copyTo(const OpenCVMat& destination) const override;
    OpenCVMatPtr cvtColor(internal::OpenCVColorConversion conversion) const override;
    OpenCVMatPtr div(const OpenCVScalar& scalar) const override;
    void get(int32_t row, int32_t column, std::vector<uint8_t>& out) const override;
    void get(int32_t row, int32_t column, std::vector<double>& out) const override;
    void get(int32_t row, int32_t column, std::vector<float>& out) const override;
    void get(int32_t row, int32_t column, std::vector<int32_t>& out) const override;
    OpenCVMatPtr minus(const OpenCVScalar& scalar) const override;
    OpenCVMatPtr plus(const OpenCVScalar& scalar) const override;
    void put(int32_t row, int32_t column, const std::vector<uint8_t>& values) override;
    void put(int32_t row, int32_t column, const std::vector<float>& values) override;
    void put(int32_t row, int32_t column, const std::vector<int32_t>& values) override;
    // Once; a second call does nothing.
    void release() override;
    OpenCVMatPtr resize(int32_t width, int32_t height, OpenCVInterpolationType interpolation) const override;
    OpenCVMatPtr subMat(int32_t rowStart, int32_t rowEnd, int32_t colStart, int32_t colEnd) const override;
    OpenCVMatPtr times(const OpenCVScalar& scalar) const override;
    std::string toString() const override;

    // The whole matrix, row-major with channels interleaved.
    std::vector<uint8_t> getByteArray() const;
    std::vector<double> getDoubleArray() const;
    std::vector<float> getFloatArray() const;
    std::vector<int32_t> getIntArray() const;

    // Wraps a new host address; null fails as an invalid argument.
    static std::shared_ptr<OpenCVMatNative> wrap(void* nativePtr);

private:
    template <typename T>
    void* checkedElement(int32_t row, int32_t column, size_t count, int32_t depth, bool forWrite) const;

    void* myNativePtr;
    std::shared_ptr<std::atomic<bool>> myReleased;
    // Release flags of the matrices this one is a view of.
    mutable std::vector<std::shared_ptr<std::atomic<bool>>> mySources;
    // False for a view whose rows are not back to back in memory.
    bool myContinuous = true;
};

// Fails as an invalid argument "Expected OpenCVMatNative, but got ..." for another kind.
TESSEL_EXPORT const OpenCVMatNative& asOpenCVMatNative(const OpenCVMat& mat);

} // namespace tessel::vision::opencv
