#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "api/runtime/Text.h"
#include "api/runtime/TypeRecord.h"
#include "util/NumberText.h"

// An engine value as a handle sees it: reference counted, tagged with the
// record of its class. Handles hold a reference each; the object goes when
// the last handle is released and nothing inside the engine holds it.
namespace tessel::api {

class TESSEL_EXPORT Object
{
public:
    explicit Object(const TypeRecord* type) noexcept;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const TypeRecord* type() const noexcept { return myType; }
    // The value's text form; "<Class>@<address>" for values without one.
    virtual std::string toString() const;

    // How many objects exist right now.
    static int64_t liveCount() noexcept;

private:
    const TypeRecord* myType;
};

using Ref = std::shared_ptr<Object>;

namespace detail {

template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename S>
std::string textOf(const S& value, const Object& self)
{
    if constexpr (std::is_same_v<S, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<S, float>) {
        return util::internal::floatText(value);
    } else if constexpr (std::is_same_v<S, double>) {
        return util::internal::doubleText(value);
    } else if constexpr (std::is_same_v<S, char16_t>) {
        return utf16ToUtf8(std::u16string(1, value));
    } else if constexpr (std::is_arithmetic_v<S>) {
        return std::to_string(static_cast<std::conditional_t<std::is_signed_v<S>, int64_t, uint64_t>>(value));
    } else if constexpr (std::is_same_v<S, std::string>) {
        return value;
    } else if constexpr (IsShared<S>::value) {
        if constexpr (requires { value->toString(); }) {
            if (value)
                return std::string(value->toString());
            return "null";
        } else {
            return self.Object::toString();
        }
    } else if constexpr (requires { value.toString(); }) {
        return std::string(value.toString());
    } else {
        return self.Object::toString();
    }
}

} // namespace detail

// An object holding one engine value of C++ type S.
template <typename S>
class Held final : public Object
{
public:
    template <typename... Args>
    explicit Held(const TypeRecord* type, Args&&... args)
        : Object(type)
        , value(std::forward<Args>(args)...)
    {
    }

    std::string toString() const override { return detail::textOf(value, *this); }

    S value;
};

template <typename S>
Ref makeObject(const TypeRecord* type, S value)
{
    return std::make_shared<Held<std::decay_t<S>>>(type, std::move(value));
}

// The value inside an object made with that record and type; the caller has
// checked the record.
template <typename S>
S& heldValue(Object& object) noexcept
{
    return static_cast<Held<S>&>(object).value;
}

// An engine list: the elements are objects themselves.
struct ListValue
{
    std::vector<Ref> items;
};

// An engine function object of one argument (a builder block).
struct TESSEL_EXPORT Block
{
    std::function<void(const Ref&)> function;

    // Fails as a null reference when the block holds no function.
    void operator()(const Ref& argument) const;
};

} // namespace tessel::api
