#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"

namespace tessel::vision::opencv {

// A host scalar of four doubles.
class TESSEL_EXPORT OpenCVScalar
{
public:
    virtual ~OpenCVScalar() = default;
    virtual std::array<double, 4> values() const = 0;
    // Fails as an invalid argument for an index outside 0..3.
    virtual double get(int32_t index) const = 0;
    virtual int32_t size() const = 0;
    virtual void times(const OpenCVScalar& other) const = 0;
    virtual bool equals(const OpenCVScalar& other) const = 0;
    virtual int32_t hashCode() const = 0;
    virtual std::string toString() const = 0;
};

using OpenCVScalarPtr = std::shared_ptr<const OpenCVScalar>;

// The handle of a host scalar; equal to any handle of the same address. A
// handle that the engine's factories made owns its scalar and gives it back
// to the host when it goes; a handle made from a bare address owns nothing.
class TESSEL_EXPORT OpenCVScalarNative : public OpenCVScalar
{
public:
    explicit OpenCVScalarNative(void* nativePtr, bool owned = false) : myNativePtr(nativePtr), myOwned(owned) {}
    ~OpenCVScalarNative() override;
    OpenCVScalarNative(const OpenCVScalarNative&) = delete;
    OpenCVScalarNative& operator=(const OpenCVScalarNative&) = delete;

    void* nativePtr() const { return myNativePtr; }
    std::array<double, 4> values() const override;
    double get(int32_t index) const override;
    int32_t size() const override;
    void times(const OpenCVScalar& other) const override;
    bool equals(const OpenCVScalar& other) const override;
    int32_t hashCode() const override;
    // "OpenCVScalar(1.0,1.0,1.0,1.0)".
    std::string toString() const override;

private:
    void* myNativePtr;
    bool myOwned;
};

// Fails as an invalid argument "Expected OpenCVScalarNative, but got ..." for another kind.
TESSEL_EXPORT const OpenCVScalarNative& asOpenCVScalarNative(const OpenCVScalar& scalar);

} // namespace tessel::vision::opencv
