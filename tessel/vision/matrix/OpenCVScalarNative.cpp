#include "vision/matrix/OpenCVScalar.h"

#include "base/InvalidArgument.h"
#include "util/NumberText.h"
#include "vision/matrix/OpenCVHostTables.h"

namespace tessel::vision::opencv {

OpenCVScalarNative::~OpenCVScalarNative()
{
    if (!myOwned || !myNativePtr)
        return;
    const OpenCVScalarFunctionTable* table = OpenCVScalarFunctions::tablePointer();
    if (table && table->releaseScalar)
        table->releaseScalar(myNativePtr);
}

std::array<double, 4> OpenCVScalarNative::values() const
{
    const auto toArray = requireEntry(OpenCVScalarFunctions::table(), &OpenCVScalarFunctionTable::scalarToArray);
    std::array<double, 4> out{};
    toArray(myNativePtr, out.data());
    return out;
}

double OpenCVScalarNative::get(int32_t index) const
{
    const auto entry = requireEntry(OpenCVScalarFunctions::table(), &OpenCVScalarFunctionTable::getScalarValue);
    if (index < 0 || index > 3)
        throw tessel::internal::InvalidArgument("Scalar index must be between 0 and 3 but was "
                                                + std::to_string(index));
    return entry(myNativePtr, index);
}

int32_t OpenCVScalarNative::size() const
{
    return requireEntry(OpenCVScalarFunctions::table(), &OpenCVScalarFunctionTable::getScalarSize)(myNativePtr);
}

void OpenCVScalarNative::times(const OpenCVScalar& other) const
{
    const auto entry = requireEntry(OpenCVScalarFunctions::table(), &OpenCVScalarFunctionTable::multiplyScalar);
    entry(myNativePtr, asOpenCVScalarNative(other).nativePtr());
}

bool OpenCVScalarNative::equals(const OpenCVScalar& other) const
{
    if (this == &other)
        return true;
    const auto* o = dynamic_cast<const OpenCVScalarNative*>(&other);
    return o && o->myNativePtr == myNativePtr;
}

int32_t OpenCVScalarNative::hashCode() const
{
    const auto a = uint64_t(reinterpret_cast<uintptr_t>(myNativePtr));
    return int32_t(uint32_t(a ^ (a >> 32)));
}

std::string OpenCVScalarNative::toString() const
{
    const std::array<double, 4> v = values();
    std::string text = "OpenCVScalar(";
    for (size_t i = 0; i < 4; ++i)
        text += (i ? "," : "") + util::internal::doubleText(v[i]);
    return text + ")";
}

const OpenCVScalarNative& asOpenCVScalarNative(const OpenCVScalar& scalar)
{
    const auto* native = dynamic_cast<const OpenCVScalarNative*>(&scalar);
    if (!native)
        throw tessel::internal::InvalidArgument("Expected OpenCVScalarNative, but got " + scalar.toString());
    return *native;
}

} // namespace tessel::vision::opencv
