#include "api/runtime/TypeRecord.h"

namespace tessel::api {

bool isInstanceOf(const TypeRecord* actual, const TypeRecord* wanted) noexcept
{
    if (!actual || !wanted)
        return false;
    if (actual == wanted)
        return true;
    if (wanted->isInterface) {
        for (const TypeRecord* const* entry = actual->interfaces; entry && *entry; ++entry) {
            if (*entry == wanted)
                return true;
        }
        return false;
    }
    for (const TypeRecord* record = actual->superclass; record; record = record->superclass) {
        if (record == wanted)
            return true;
    }
    return false;
}

namespace records {

namespace {
const TypeRecord* const noInterfaces[] = {nullptr};
const TypeRecord* const numberInterfaces[] = {nullptr};
} // namespace

const TypeRecord any{false, nullptr, noInterfaces, "", "Any"};
const TypeRecord list{false, &any, noInterfaces, "", "List"};
const TypeRecord floatArray{false, &any, noInterfaces, "", "FloatArray"};
const TypeRecord byteArray{false, &any, noInterfaces, "", "ByteArray"};
const TypeRecord doubleArray{false, &any, noInterfaces, "", "DoubleArray"};
const TypeRecord intArray{false, &any, noInterfaces, "", "IntArray"};
const TypeRecord block{false, &any, noInterfaces, "", "Function1"};
const TypeRecord boxByte{false, &any, numberInterfaces, "", "Byte"};
const TypeRecord boxShort{false, &any, numberInterfaces, "", "Short"};
const TypeRecord boxInt{false, &any, numberInterfaces, "", "Int"};
const TypeRecord boxLong{false, &any, numberInterfaces, "", "Long"};
const TypeRecord boxFloat{false, &any, numberInterfaces, "", "Float"};
const TypeRecord boxDouble{false, &any, numberInterfaces, "", "Double"};
const TypeRecord boxChar{false, &any, noInterfaces, "", "Char"};
const TypeRecord boxBoolean{false, &any, noInterfaces, "", "Boolean"};
const TypeRecord boxUnit{false, &any, noInterfaces, "", "Unit"};
const TypeRecord boxUByte{false, &any, noInterfaces, "", "UByte"};
const TypeRecord boxUShort{false, &any, noInterfaces, "", "UShort"};
const TypeRecord boxUInt{false, &any, noInterfaces, "", "UInt"};
const TypeRecord boxULong{false, &any, noInterfaces, "", "ULong"};

} // namespace records

} // namespace tessel::api
