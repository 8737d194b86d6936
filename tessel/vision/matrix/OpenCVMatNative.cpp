#include "vision/matrix/OpenCVMatNative.h"

#include <cstdio>
#include <cstring>

#include "base/InvalidArgument.h"
#include "vision/matrix/OpenCVHostTables.h"

namespace tessel::vision::opencv {

using tessel::internal::InvalidArgument;

namespace {

const OpenCVMatFunctionTable& matTable()
{
    return OpenCVMatFunctions::table();
}

std::string at(int32_t row, int32_t column)
{
    return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

} // namespace

OpenCVMatNative::OpenCVMatNative(void* nativePtr)
    : myNativePtr(nativePtr), myReleased(std::make_shared<std::atomic<bool>>(false))
{
}

std::shared_ptr<OpenCVMatNative> OpenCVMatNative::wrap(void* nativePtr)
{
    if (!nativePtr)
        throw InvalidArgument("Required value was null.");
    return std::make_shared<OpenCVMatNative>(nativePtr);
}

void OpenCVMatNative::dependOn(const OpenCVMatNative& other) const
{
    mySources.insert(mySources.end(), other.mySources.begin(), other.mySources.end());
    mySources.push_back(other.myReleased);
}

bool OpenCVMatNative::isReleased() const
{
    if (myReleased->load())
        return true;
    for (const auto& source : mySources)
        if (source->load())
            return true;
    return false;
}

void* OpenCVMatNative::livePtr() const
{
    if (isReleased())
        throw InvalidArgument("The matrix " + toString() + " was released.");
    return myNativePtr;
}

int32_t OpenCVMatNative::height() const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::getHeight);
    return entry(livePtr());
}

int32_t OpenCVMatNative::width() const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::getWidth);
    return entry(livePtr());
}

int32_t OpenCVMatNative::channels() const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::channels);
    return entry(livePtr());
}

OpenCVType OpenCVMatNative::type() const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::matType);
    return openCVTypeFromValue(entry(livePtr()));
}

OpenCVMatPtr OpenCVMatNative::convertTo(OpenCVDepthType depth) const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::convertTo);
    return wrap(entry(livePtr(), value(depth)));
}

OpenCVMatPtr OpenCVMatNative::copy() const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::copy);
    return wrap(entry(livePtr()));
}

void OpenCVMatNative::copyTo(const OpenCVMat& destination) const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::copyTo);
    void* dst = asOpenCVMatNative(destination).livePtr();
    entry(livePtr(), dst);
}

OpenCVMatPtr OpenCVMatNative::cvtColor(internal::OpenCVColorConversion conversion) const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::cvtColor);
    return wrap(entry(livePtr(), internal::value(conversion)));
}

OpenCVMatPtr OpenCVMatNative::div(const OpenCVScalar& scalar) const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::divide);
    return wrap(entry(livePtr(), asOpenCVScalarNative(scalar).nativePtr()));
}

OpenCVMatPtr OpenCVMatNative::minus(const OpenCVScalar& scalar) const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::subtract);
    return wrap(entry(livePtr(), asOpenCVScalarNative(scalar).nativePtr()));
}

OpenCVMatPtr OpenCVMatNative::plus(const OpenCVScalar& scalar) const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::add);
    return wrap(entry(livePtr(), asOpenCVScalarNative(scalar).nativePtr()));
}

OpenCVMatPtr OpenCVMatNative::times(const OpenCVScalar& scalar) const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::multiply);
    return wrap(entry(livePtr(), asOpenCVScalarNative(scalar).nativePtr()));
}

// The element address of (row, column), after checking that count values of
// the array's depth from there on stay inside the matrix. Nothing is moved
// before every check has passed.
template <typename T>
void* OpenCVMatNative::checkedElement(int32_t row, int32_t column, size_t count, int32_t depth, bool forWrite) const
{
    const OpenCVMatFunctionTable& table = matTable();
    const auto getRows = requireEntry(table, &OpenCVMatFunctionTable::getHeight);
    const auto getCols = requireEntry(table, &OpenCVMatFunctionTable::getWidth);
    const auto getChannels = requireEntry(table, &OpenCVMatFunctionTable::channels);
    const auto getType = requireEntry(table, &OpenCVMatFunctionTable::matType);
    void* self = livePtr();
    const int64_t rows = getRows(self), cols = getCols(self), channels = getChannels(self);
    const int32_t typeCode = getType(self);
    if ((typeCode & 7) != depth)
        throw InvalidArgument("The matrix holds depth " + std::to_string(typeCode & 7) + " but the array needs depth "
                              + std::to_string(depth));
    if (count == 0)
        return nullptr;
    if (row < 0 || column < 0 || row >= rows || column >= cols)
        throw InvalidArgument("Element at " + at(row, column) + " lies outside the " + std::to_string(rows) + " x "
                              + std::to_string(cols) + " matrix");
    const int64_t elementsLeft = myContinuous ? (rows - row) * cols - column : cols - column;
    if (int64_t(count) > elementsLeft * channels)
        throw InvalidArgument(std::to_string(count) + " values from " + at(row, column) + " run past the end of the "
                              + std::to_string(rows) + " x " + std::to_string(cols) + " matrix");
    if (forWrite)
        return self;
    void* (*const getter)(void*, int32_t, int32_t) noexcept =
        depth == 0   ? requireEntry(table, &OpenCVMatFunctionTable::getByte)
        : depth == 4 ? requireEntry(table, &OpenCVMatFunctionTable::getInt)
        : depth == 5 ? requireEntry(table, &OpenCVMatFunctionTable::getFloat)
                     : requireEntry(table, &OpenCVMatFunctionTable::getDouble);
    void* address = getter(self, row, column);
    if (!address)
        throw InvalidArgument("Required value was null.");
    return address;
}

void OpenCVMatNative::get(int32_t row, int32_t column, std::vector<uint8_t>& out) const
{
    if (void* p = checkedElement<uint8_t>(row, column, out.size(), 0, false))
        std::memcpy(out.data(), p, out.size());
}

void OpenCVMatNative::get(int32_t row, int32_t column, std::vector<double>& out) const
{
    if (void* p = checkedElement<double>(row, column, out.size(), 6, false))
        std::memcpy(out.data(), p, out.size() * sizeof(double));
}

void OpenCVMatNative::get(int32_t row, int32_t column, std::vector<float>& out) const
{
    if (void* p = checkedElement<float>(row, column, out.size(), 5, false))
        std::memcpy(out.data(), p, out.size() * sizeof(float));
}

void OpenCVMatNative::get(int32_t row, int32_t column, std::vector<int32_t>& out) const
{
    if (void* p = checkedElement<int32_t>(row, column, out.size(), 4, false))
        std::memcpy(out.data(), p, out.size() * sizeof(int32_t));
}

void OpenCVMatNative::put(int32_t row, int32_t column, const std::vector<uint8_t>& values)
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::putByte);
    if (void* self = checkedElement<uint8_t>(row, column, values.size(), 0, true))
        entry(self, row, column, values.data(), int32_t(values.size()));
}

void OpenCVMatNative::put(int32_t row, int32_t column, const std::vector<float>& values)
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::putFloat);
    if (void* self = checkedElement<float>(row, column, values.size(), 5, true))
        entry(self, row, column, values.data(), int32_t(values.size()));
}

void OpenCVMatNative::put(int32_t row, int32_t column, const std::vector<int32_t>& values)
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::putInt);
    if (void* self = checkedElement<int32_t>(row, column, values.size(), 4, true))
        entry(self, row, column, values.data(), int32_t(values.size()));
}

void OpenCVMatNative::release()
{
    if (myReleased->load())
        return;
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::release);
    const bool sourceGone = isReleased();
    myReleased->store(true);
    // A view of a released source was freed with it.
    if (!sourceGone && myNativePtr)
        entry(myNativePtr);
}

OpenCVMatPtr OpenCVMatNative::resize(int32_t width, int32_t height, OpenCVInterpolationType interpolation) const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::resize);
    if (width < 1 || height < 1)
        throw InvalidArgument("A resized matrix needs a positive size but was " + std::to_string(width) + " x "
                              + std::to_string(height));
    return wrap(entry(livePtr(), width, height, value(interpolation)));
}

OpenCVMatPtr OpenCVMatNative::subMat(int32_t rowStart, int32_t rowEnd, int32_t colStart, int32_t colEnd) const
{
    const auto entry = requireEntry(matTable(), &OpenCVMatFunctionTable::subMat);
    const int32_t rows = height(), cols = width();
    if (rowStart < 0 || rowStart > rowEnd || rowEnd > rows || colStart < 0 || colStart > colEnd || colEnd > cols)
        throw InvalidArgument("Rows " + std::to_string(rowStart) + ".." + std::to_string(rowEnd) + " and columns "
                              + std::to_string(colStart) + ".." + std::to_string(colEnd) + " do not lie inside the "
                              + std::to_string(rows) + " x " + std::to_string(cols) + " matrix");
    auto view = wrap(entry(livePtr(), rowStart, rowEnd, colStart, colEnd));
    view->mySources = mySources;
    view->mySources.push_back(myReleased);
    view->myContinuous = rowEnd - rowStart <= 1 || (myContinuous && colEnd - colStart == cols);
    return view;
}

std::string OpenCVMatNative::toString() const
{
    char text[48];
    std::snprintf(text, sizeof text, "OpenCVMatNative(%p)", myNativePtr);
    return text;
}

namespace {

template <typename T>
std::vector<T> wholeArray(const OpenCVMatNative& mat)
{
    const int64_t n = int64_t(mat.width()) * mat.height() * mat.channels();
    if (n < 0)
        throw InvalidArgument("A matrix of negative size has no elements: " + std::to_string(n));
    std::vector<T> out(static_cast<size_t>(n));
    mat.get(0, 0, out);
    return out;
}

} // namespace

std::vector<uint8_t> OpenCVMatNative::getByteArray() const { return wholeArray<uint8_t>(*this); }
std::vector<double> OpenCVMatNative::getDoubleArray() const { return wholeArray<double>(*this); }
std::vector<float> OpenCVMatNative::getFloatArray() const { return wholeArray<float>(*this); }
std::vector<int32_t> OpenCVMatNative::getIntArray() const { return wholeArray<int32_t>(*this); }

const OpenCVMatNative& asOpenCVMatNative(const OpenCVMat& mat)
{
    const auto* native = dynamic_cast<const OpenCVMatNative*>(&mat);
    if (!native)
        throw InvalidArgument("Expected OpenCVMatNative, but got " + mat.toString());
    return *native;
}

} // namespace tessel::vision::opencv
