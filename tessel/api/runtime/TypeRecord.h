#pragma once

#include "TesselExport.h"

// The static description of one engine class as the exported table hands it
// out: what the type test needs (interface or class, the superclass, every
// implemented interface) and the names a caller may print.
namespace tessel::api {

struct TypeRecord
{
    bool isInterface = false;
    // None for the root class and for interfaces.
    const TypeRecord* superclass = nullptr;
    // Every interface the class implements, inherited ones included; ends with nullptr.
    const TypeRecord* const* interfaces = nullptr;
    const char* packageName = "";
    // Nested classes as "Outer.Inner".
    const char* className = "";
};

// Whether an object whose class is `actual` is an instance of `wanted`.
TESSEL_EXPORT bool isInstanceOf(const TypeRecord* actual, const TypeRecord* wanted) noexcept;


// The records of the runtime's own kinds.
namespace records {
TESSEL_EXPORT extern const TypeRecord any;
TESSEL_EXPORT extern const TypeRecord list;
TESSEL_EXPORT extern const TypeRecord floatArray;
TESSEL_EXPORT extern const TypeRecord byteArray;
TESSEL_EXPORT extern const TypeRecord doubleArray;
TESSEL_EXPORT extern const TypeRecord intArray;
TESSEL_EXPORT extern const TypeRecord block;
TESSEL_EXPORT extern const TypeRecord boxByte;
TESSEL_EXPORT extern const TypeRecord boxShort;
TESSEL_EXPORT extern const TypeRecord boxInt;
TESSEL_EXPORT extern const TypeRecord boxLong;
TESSEL_EXPORT extern const TypeRecord boxFloat;
TESSEL_EXPORT extern const TypeRecord boxDouble;
TESSEL_EXPORT extern const TypeRecord boxChar;
TESSEL_EXPORT extern const TypeRecord boxBoolean;
TESSEL_EXPORT extern const TypeRecord boxUnit;
TESSEL_EXPORT extern const TypeRecord boxUByte;
TESSEL_EXPORT extern const TypeRecord boxUShort;
TESSEL_EXPORT extern const TypeRecord boxUInt;
TESSEL_EXPORT extern const TypeRecord boxULong;
} // namespace records

} // namespace tessel::api
