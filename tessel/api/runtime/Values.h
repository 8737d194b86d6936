#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "api/runtime/HandleTable.h"
#include "api/runtime/Object.h"
#include "base/InvalidArgument.h"
#include "base/NullReference.h"

// Boxed numbers, lists and arrays as the bridges pass them.
namespace tessel::api {

// The largest element count the bulk readers accept from a caller's buffer.
inline constexpr int32_t maximumBulkCount = 1 << 26;

[[noreturn]] TESSEL_EXPORT void failWrongType(const Object& object, const TypeRecord* wanted, const char* parameter);
[[noreturn]] TESSEL_EXPORT void failNull(const char* parameter);

// The object behind a handle, which must be of `record` (or a subclass).
inline Object& objectArg(void* handle, const TypeRecord* record, const char* parameter)
{
    Object* object = resolveHandle(handle, parameter);
    if (!object)
        failNull(parameter);
    if (object->type() != record && !isInstanceOf(object->type(), record))
        failWrongType(*object, record, parameter);
    return *object;
}

// The value of a runtime kind (box, list, array, block) behind a handle.
template <typename S>
S& heldArg(void* handle, const TypeRecord* record, const char* parameter)
{
    return heldValue<S>(objectArg(handle, record, parameter));
}

template <typename S>
std::optional<S> unboxOptional(void* handle, const TypeRecord* record, const char* parameter)
{
    if (!handle)
        return std::nullopt;
    return heldArg<S>(handle, record, parameter);
}

template <typename S>
Ref boxOptional(const TypeRecord* record, const std::optional<S>& value)
{
    return value ? makeObject<S>(record, *value) : nullptr;
}

// The one unit value.
TESSEL_EXPORT Ref unitObject();

// A list argument's elements, each converted by `element(Object&)`.
template <typename S, typename Convert>
std::vector<S> listArg(void* handle, const char* parameter, Convert&& element)
{
    const ListValue& list = heldArg<ListValue>(handle, &records::list, parameter);
    std::vector<S> out;
    out.reserve(list.items.size());
    for (const Ref& item : list.items) {
        if (!item)
            failNull(parameter);
        out.push_back(element(*item));
    }
    return out;
}

// A list object of the values, each wrapped by `element(value) -> Ref`.
template <typename Range, typename Wrap>
Ref listOf(Range&& values, Wrap&& element)
{
    ListValue list;
    if constexpr (requires { values.size(); })
        list.items.reserve(values.size());
    for (auto&& value : values)
        list.items.push_back(element(value));
    return makeObject(&records::list, std::move(list));
}

// A new list of `count` boxed floats or ints read from a caller's buffer. A null
// buffer with a positive count, a negative count and a count above
// maximumBulkCount fail as invalid arguments before anything is read.
TESSEL_EXPORT Ref listFromFloats(const void* values, int32_t count);
TESSEL_EXPORT Ref listFromInts(const void* values, int32_t count);
// New byte and float arrays of `count` elements read from `address`, checked the same way.
TESSEL_EXPORT Ref readBytes(const void* address, int32_t count);
TESSEL_EXPORT Ref readFloats(const void* address, int32_t count);
// The address of element 0 of an array; an empty array fails as an index failure.
TESSEL_EXPORT void* firstElement(Object& array);
[[noreturn]] TESSEL_EXPORT void failEmptyArray();
template <typename T>
T* firstElementOf(std::vector<T>& values)
{
    if (values.empty())
        failEmptyArray();
    return values.data();
}

// A boxed number of any numeric kind as a float; Char and Boolean boxes are not numbers.
// A null handle or an object that is not a boxed number fails.
TESSEL_EXPORT float boxedNumberAsFloat(Object* object, const char* parameter);

// Attaches the calling thread. Objects are reference counted and nothing
// tracks threads, so this only marks the thread as known.
TESSEL_EXPORT void attachCurrentThread() noexcept;

} // namespace tessel::api
