#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/InvalidArgument.h"
#include "base/NullReference.h"
#include "api/runtime/Object.h"

// What the table shows of the engine beyond its own classes: the objects of
// companions and stateless helpers, and small conversions between the values
// the engine returns and the shared objects the table hands out.
namespace tessel::api::surface {

// The one object of a companion or of a class without state; every call of its
// `instance` slot gives a new handle of the same object.
struct SingleObject
{
};

// A value the engine returns by value, as the shared object that stands for an
// area (so that one handle serves for each class and interface it belongs to).
template <typename T>
std::shared_ptr<const T> shared(T value)
{
    return std::make_shared<const T>(std::move(value));
}

template <typename T>
std::shared_ptr<const T> shared(std::optional<T> value)
{
    if (!value)
        return nullptr;
    return std::make_shared<const T>(std::move(*value));
}

template <typename T>
std::vector<std::shared_ptr<const T>> sharedAll(std::vector<T> values)
{
    std::vector<std::shared_ptr<const T>> out;
    out.reserve(values.size());
    for (auto& value : values)
        out.push_back(std::make_shared<const T>(std::move(value)));
    return out;
}

template <typename T>
std::optional<std::vector<std::shared_ptr<const T>>> sharedAll(std::optional<std::vector<T>> values)
{
    if (!values)
        return std::nullopt;
    return sharedAll(std::move(*values));
}

// The converted values of a list of objects, each through `convert`.
template <typename S, typename List, typename Convert>
std::vector<S> elementsOf(const List& list, Convert&& convert)
{
    std::vector<S> out;
    out.reserve(list.items.size());
    for (const auto& item : list.items) {
        if (!item)
            throw internal::NullReference("a list element is null");
        out.push_back(convert(*item));
    }
    return out;
}

// An object kept by the engine as an untyped reference (values it only carries), back as a table object.
inline std::shared_ptr<Object> objectOf(const std::shared_ptr<const void>& reference)
{
    return std::static_pointer_cast<Object>(std::const_pointer_cast<void>(reference));
}

} // namespace tessel::api::surface
