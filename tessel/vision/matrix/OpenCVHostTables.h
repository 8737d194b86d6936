#pragma once

#include <cstdint>

#include "TesselExport.h"
#include "base/NullReference.h"

// The six tables of host callbacks over OpenCV, each entry at a fixed
// position. Matrices, scalars and images are the host's registered
// addresses. Every entry is noexcept: the host catches every failure of its
// own (OpenCV's exceptions included) inside the callback, so no exception
// crosses a table; a failed call that makes an object answers null.
namespace tessel::vision::opencv {

struct OpenCVCoreFunctionTable
{
    void (*addMat)(void* src, void* scalar, void* dst) noexcept;
    void (*subtractMat)(void* src, void* scalar, void* dst) noexcept;
    void (*multiplyMat)(void* src, void* scalar, void* dst) noexcept;
    void (*divideMat)(void* src, void* scalar, void* dst) noexcept;
    int32_t (*getOptimalDFTSize)(int32_t size) noexcept;
    void (*copyMakeBorderMat)(void* src, void* dst, int32_t top, int32_t bottom, int32_t left, int32_t right,
                              int32_t border) noexcept;
    void (*dftMat)(void* src, void* dst) noexcept;
    void (*mergeMat)(void* const* mats, int32_t count, void* dst) noexcept;
    void (*splitMat)(void* src, void** slots, int32_t count) noexcept;
    void (*magnitudeMat)(void* x, void* y, void* dst) noexcept;
    void (*logMat)(void* src, void* dst) noexcept;
    void (*expMat)(void* src, void* dst) noexcept;
    void (*normalizeMat)(void* src, void* dst, double alpha, double beta, int32_t norm) noexcept;
    void (*minMaxLocMat)(void* src, double* minVal, double* maxVal, double* minX, double* minY, double* maxX,
                         double* maxY) noexcept;
    void (*meanStdDevMat)(void* src, void* mean, void* stdDev) noexcept;
    void (*absMat)(void* src, void* dst) noexcept;
};

struct OpenCVImgProcFunctionTable
{
    void (*cvtColor)(void* src, void* dst, int32_t code) noexcept;
    void (*laplace)(void* src, void* dst, int32_t depth) noexcept;
    void (*resize)(void* src, void* dst, int32_t width, int32_t height, int32_t interpolation) noexcept;
    void (*medianBlur)(void* src, void* dst, int32_t size) noexcept;
    void (*calc1DHistogram)(void* src, void* hist, int32_t bins, float low, float high) noexcept;
    void (*calcHistogram)(void* src, void* hist, void* mask, const int32_t* channels, int32_t dims,
                          const int32_t* bins, const float* ranges) noexcept;
};

struct OpenCVMatFunctionTable
{
    int32_t (*getWidth)(void* mat) noexcept;
    int32_t (*getHeight)(void* mat) noexcept;
    int32_t (*getRows)(void* mat) noexcept;
    int32_t (*getCols)(void* mat) noexcept;
    int32_t (*channels)(void* mat) noexcept;
    int32_t (*matType)(void* mat) noexcept;
    void* (*subMat)(void* mat, int32_t rowStart, int32_t rowEnd, int32_t colStart, int32_t colEnd) noexcept;
    void* (*copy)(void* mat) noexcept;
    void* (*getInt)(void* mat, int32_t row, int32_t column) noexcept;
    void* (*getDouble)(void* mat, int32_t row, int32_t column) noexcept;
    void* (*getFloat)(void* mat, int32_t row, int32_t column) noexcept;
    void* (*getByte)(void* mat, int32_t row, int32_t column) noexcept;
    void (*putInt)(void* mat, int32_t row, int32_t column, const int32_t* values, int32_t count) noexcept;
    void (*putFloat)(void* mat, int32_t row, int32_t column, const float* values, int32_t count) noexcept;
    void (*putByte)(void* mat, int32_t row, int32_t column, const uint8_t* values, int32_t count) noexcept;
    void* (*add)(void* mat, void* scalar) noexcept;
    void* (*subtract)(void* mat, void* scalar) noexcept;
    void* (*multiply)(void* mat, void* scalar) noexcept;
    void* (*divide)(void* mat, void* scalar) noexcept;
    void (*copyTo)(void* src, void* dst) noexcept;
    void* (*convertTo)(void* mat, int32_t code) noexcept;
    void* (*resize)(void* mat, int32_t width, int32_t height, int32_t interpolation) noexcept;
    void* (*cvtColor)(void* mat, int32_t code) noexcept;
    void (*release)(void* mat) noexcept;
};

struct OpenCVMatUtilFunctionTable
{
    void* (*ones)(int32_t rows, int32_t columns, int32_t type) noexcept;
    void* (*empty)() noexcept;
    void* (*zeros)(int32_t rows, int32_t columns, int32_t type) noexcept;
    void* (*fromPlatformImage)(void* image) noexcept;
    void* (*toPlatformImage)(void* mat) noexcept;
};

// The last entry gives a scalar back; the engine releases every scalar it
// made when the last handle to it goes.
struct OpenCVScalarFunctionTable
{
    double (*getScalarValue)(void* scalar, int32_t index) noexcept;
    void (*multiplyScalar)(void* scalar, void* other) noexcept;
    int32_t (*getScalarSize)(void* scalar) noexcept;
    void (*scalarToArray)(void* scalar, double* out) noexcept;
    void (*releaseScalar)(void* scalar) noexcept;
};

struct OpenCVScalarUtilFunctionTable
{
    void* (*createFromArray)(const double* values, int32_t count) noexcept;
    void* (*createScalar)(double v0, double v1, double v2, double v3) noexcept;
    void* (*createAll)(double value) noexcept;
};

#define TESSEL_HOST_TABLE_HOLDER(Holder, Table)                                                                    \
    class TESSEL_EXPORT Holder                                                                                     \
    {                                                                                                              \
    public:                                                                                                        \
        static const Table* tablePointer();                                                                        \
        static void setTablePointer(const Table* table);                                                           \
        /* Fails as an invalid argument "Required value was null." while none is registered. */                    \
        static const Table& table();                                                                               \
    };

TESSEL_HOST_TABLE_HOLDER(OpenCVCoreFunctionsNative, OpenCVCoreFunctionTable)
TESSEL_HOST_TABLE_HOLDER(OpenCVImgProcFunctionsNative, OpenCVImgProcFunctionTable)
TESSEL_HOST_TABLE_HOLDER(OpenCVMatFunctions, OpenCVMatFunctionTable)
TESSEL_HOST_TABLE_HOLDER(OpenCVMatUtilFunctionsNative, OpenCVMatUtilFunctionTable)
TESSEL_HOST_TABLE_HOLDER(OpenCVScalarFunctions, OpenCVScalarFunctionTable)
TESSEL_HOST_TABLE_HOLDER(OpenCVScalarFunctionsUtilsNative, OpenCVScalarUtilFunctionTable)

#undef TESSEL_HOST_TABLE_HOLDER

TESSEL_EXPORT void registerOpenCVCoreFunctions(const OpenCVCoreFunctionTable* table);
TESSEL_EXPORT void registerOpenCVImgProcFunctions(const OpenCVImgProcFunctionTable* table);
TESSEL_EXPORT void registerOpenCVMatFunctions(const OpenCVMatFunctionTable* table);
TESSEL_EXPORT void registerOpenCVMatUtilFunctions(const OpenCVMatUtilFunctionTable* table);
TESSEL_EXPORT void registerOpenCVScalarFunctions(const OpenCVScalarFunctionTable* table);
TESSEL_EXPORT void registerOpenCVScalarUtilFunctions(const OpenCVScalarUtilFunctionTable* table);

// The table's entry, failing with NullReference when the host left it empty.
template <typename Table, typename Entry>
Entry requireEntry(const Table& table, Entry Table::*member)
{
    const Entry entry = table.*member;
    if (!entry)
        throw tessel::internal::NullReference();
    return entry;
}

} // namespace tessel::vision::opencv
