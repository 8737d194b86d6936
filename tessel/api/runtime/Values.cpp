#include "api/runtime/Values.h"

#include <cstring>
#include <variant>

#include "base/IndexOutOfRange.h"

namespace tessel::api {

namespace {

std::string nameOf(const TypeRecord* record)
{
    if (!record)
        return "Any";
    std::string text = record->packageName && *record->packageName ? std::string(record->packageName) + "." : "";
    return text + record->className;
}

void checkBulk(const void* values, int32_t count)
{
    if (count < 0)
        throw internal::InvalidArgument("Count must not be negative, was " + std::to_string(count));
    if (count > maximumBulkCount)
        throw internal::InvalidArgument("Count " + std::to_string(count) + " exceeds the limit of "
                                        + std::to_string(maximumBulkCount));
    if (count > 0 && !values)
        throw internal::InvalidArgument("The buffer of " + std::to_string(count) + " values is null");
}

} // namespace

void failWrongType(const Object& object, const TypeRecord* wanted, const char* parameter)
{
    throw internal::InvalidArgument(std::string("Parameter ") + parameter + " is a " + nameOf(object.type())
                                    + ", expected " + nameOf(wanted));
}

void failNull(const char* parameter)
{
    throw internal::NullReference(std::string("Parameter ") + parameter + " must not be null");
}

Ref unitObject()
{
    static const Ref theUnit = makeObject(&records::boxUnit, std::monostate{});
    return theUnit;
}

Ref listFromFloats(const void* values, int32_t count)
{
    checkBulk(values, count);
    ListValue list;
    list.items.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        float value;
        std::memcpy(&value, static_cast<const char*>(values) + sizeof(float) * i, sizeof value);
        list.items.push_back(makeObject<float>(&records::boxFloat, value));
    }
    return makeObject(&records::list, std::move(list));
}

Ref listFromInts(const void* values, int32_t count)
{
    checkBulk(values, count);
    ListValue list;
    list.items.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t value;
        std::memcpy(&value, static_cast<const char*>(values) + sizeof(int32_t) * i, sizeof value);
        list.items.push_back(makeObject<int32_t>(&records::boxInt, value));
    }
    return makeObject(&records::list, std::move(list));
}

Ref readBytes(const void* address, int32_t count)
{
    checkBulk(address, count);
    std::vector<int8_t> bytes(static_cast<size_t>(count));
    if (count > 0)
        std::memcpy(bytes.data(), address, bytes.size());
    return makeObject(&records::byteArray, std::move(bytes));
}

Ref readFloats(const void* address, int32_t count)
{
    checkBulk(address, count);
    std::vector<float> floats(static_cast<size_t>(count));
    if (count > 0)
        std::memcpy(floats.data(), address, floats.size() * sizeof(float));
    return makeObject(&records::floatArray, std::move(floats));
}

void failEmptyArray()
{
    throw internal::IndexOutOfRange(std::string("Index 0 out of bounds for length 0"));
}

void attachCurrentThread() noexcept
{
    // Nothing to register: objects are reference counted, so no collector
    // ever needs to find or stop a thread.
}

float boxedNumberAsFloat(Object* object, const char* parameter)
{
    if (!object)
        failNull(parameter);
    const TypeRecord* type = object->type();
    if (type == &records::boxByte)
        return heldValue<int8_t>(*object);
    if (type == &records::boxShort)
        return heldValue<int16_t>(*object);
    if (type == &records::boxInt)
        return static_cast<float>(heldValue<int32_t>(*object));
    if (type == &records::boxLong)
        return static_cast<float>(heldValue<int64_t>(*object));
    if (type == &records::boxFloat)
        return heldValue<float>(*object);
    if (type == &records::boxDouble)
        return static_cast<float>(heldValue<double>(*object));
    if (type == &records::boxUByte)
        return heldValue<uint8_t>(*object);
    if (type == &records::boxUShort)
        return heldValue<uint16_t>(*object);
    if (type == &records::boxUInt)
        return static_cast<float>(heldValue<uint32_t>(*object));
    if (type == &records::boxULong)
        return static_cast<float>(heldValue<uint64_t>(*object));
    throw internal::InvalidArgument(std::string("Parameter ") + parameter + " is a " + nameOf(type)
                                    + ", expected a boxed number");
}

void* firstElement(Object& array)
{
    auto first = [](auto& values) -> void* {
        if (values.empty())
            throw internal::IndexOutOfRange(std::string("Index 0 out of bounds for length 0"));
        return values.data();
    };
    if (array.type() == &records::byteArray)
        return first(heldValue<std::vector<int8_t>>(array));
    if (array.type() == &records::floatArray)
        return first(heldValue<std::vector<float>>(array));
    if (array.type() == &records::doubleArray)
        return first(heldValue<std::vector<double>>(array));
    throw internal::InvalidArgument("Expected an array, got " + nameOf(array.type()));
}

} // namespace tessel::api
