#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "api/runtime/FailureReport.h"
#include "api/runtime/HandleTable.h"
#include "api/runtime/Object.h"
#include "api/runtime/Text.h"
#include "api/runtime/Values.h"

// What the generated bridges use to turn plain arguments into engine values
// and engine results into handles.
namespace tessel::api {

// An argument as the binding sees it: a reference into the handle's object,
// or a converted copy when the object is of a subclass stored differently.
template <typename S>
class ArgRef
{
public:
    explicit ArgRef(S* pointer)
        : myPointer(pointer)
    {
    }
    ArgRef(std::in_place_t, S value)
        : myCopy(std::move(value))
        , myPointer(&*myCopy)
    {
    }
    ArgRef(const ArgRef&) = delete;
    ArgRef& operator=(const ArgRef&) = delete;

    S& get() const { return *myPointer; }
    S* pointer() const { return myPointer; }

private:
    std::optional<S> myCopy;
    S* myPointer;
};

// The object must be an instance of `record`.
TESSEL_EXPORT Ref checkedResult(Ref object, const TypeRecord* record);

// A class-typed result: the engine value (made into an object by `make`), an
// optional or null shared pointer (a null handle), or an existing object.
template <typename S, typename V>
Ref objectResult(V&& value, Ref (*make)(S), const TypeRecord* record)
{
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, Ref>) {
        return checkedResult(std::forward<V>(value), record);
    } else if constexpr (std::is_same_v<D, std::nullopt_t> || std::is_same_v<D, std::nullptr_t>) {
        return nullptr;
    } else if constexpr (detail::IsOptional<D>::value) {
        if (!value)
            return nullptr;
        return objectResult<S>(*std::forward<V>(value), make, record);
    } else if constexpr (detail::IsShared<S>::value) {
        if (!value)
            return nullptr;
        return make(S(std::forward<V>(value)));
    } else {
        return make(S(std::forward<V>(value)));
    }
}

// A list result: a range of values (each wrapped by `wrap`), an optional
// range, or an existing list object.
template <typename V, typename Wrap>
Ref listResult(V&& value, Wrap&& wrap)
{
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, Ref>) {
        return checkedResult(std::forward<V>(value), &records::list);
    } else if constexpr (std::is_same_v<D, ListValue>) {
        return makeObject(&records::list, std::forward<V>(value));
    } else if constexpr (detail::IsOptional<D>::value) {
        if (!value)
            return nullptr;
        return listResult(*std::forward<V>(value), std::forward<Wrap>(wrap));
    } else {
        return listOf(std::forward<V>(value), std::forward<Wrap>(wrap));
    }
}

// A boxed-number result.
template <typename T, typename V>
Ref boxResult(V&& value, const TypeRecord* record)
{
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, Ref>) {
        return checkedResult(std::forward<V>(value), record);
    } else if constexpr (std::is_same_v<D, std::nullopt_t>) {
        return nullptr;
    } else if constexpr (detail::IsOptional<D>::value) {
        if (!value)
            return nullptr;
        return makeObject<T>(record, static_cast<T>(*value));
    } else {
        return makeObject<T>(record, static_cast<T>(value));
    }
}

// An array result.
template <typename T, typename V>
Ref arrayResult(V&& value, const TypeRecord* record)
{
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, Ref>) {
        return checkedResult(std::forward<V>(value), record);
    } else if constexpr (detail::IsOptional<D>::value) {
        if (!value)
            return nullptr;
        return makeObject<std::vector<T>>(record, std::vector<T>(value->begin(), value->end()));
    } else {
        return makeObject<std::vector<T>>(record, std::vector<T>(value.begin(), value.end()));
    }
}

// A plain address result.
template <typename V>
void* pointerResult(V value)
{
    return const_cast<void*>(static_cast<const void*>(value));
}

// A subclass's stored value as the superclass's, when C++ can convert it.
template <typename S, typename Sub>
std::optional<S> convertedValue(Object& object)
{
    if constexpr (std::is_convertible_v<const Sub&, S>)
        return S(heldValue<Sub>(object));
    else
        return std::nullopt;
}

// A shared pointer as a subclass's shared pointer, when the object is one.
template <typename Sub, typename S>
std::optional<Sub> downcastShared(const S& value)
{
    if constexpr (detail::IsShared<S>::value && detail::IsShared<Sub>::value) {
        using From = typename S::element_type;
        using To = typename Sub::element_type;
        if constexpr (std::is_polymorphic_v<From> && std::is_convertible_v<Sub, S>) {
            if (auto derived = std::dynamic_pointer_cast<To>(value))
                return Sub(std::move(derived));
        }
    }
    return std::nullopt;
}

// The value behind an untyped argument that must be of one class (from `@as`).
template <typename S>
S& required(S* value, const char* parameter)
{
    if (!value)
        throw internal::InvalidArgument(std::string("Parameter ") + parameter + " is null or of another class");
    return *value;
}

// A table block as the engine's builder callback: the block sees the builder
// as an object of its class, and what it sets comes back to the builder.
template <typename S>
std::function<void(S&)> blockOn(const Block& block, Ref (*make)(S))
{
    return [&block, make](S& builder) {
        Ref object = make(builder);
        block(object);
        builder = heldValue<S>(*object);
    };
}

// The value of a list element of a runtime kind (a boxed number in a list of numbers).
template <typename S>
S elementValue(Object& element, const TypeRecord* record, const char* parameter)
{
    if (element.type() != record && !isInstanceOf(element.type(), record))
        failWrongType(element, record, parameter);
    return heldValue<S>(element);
}

} // namespace tessel::api
