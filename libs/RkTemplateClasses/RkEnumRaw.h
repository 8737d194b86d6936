#pragma once

#include <QFlags>
#include <QHashFunctions>
#include <type_traits>

// The integer behind an enumeration type, so that the enumeration templates can
// do their bit arithmetic on plain enums (of any width, 64-bit kinds included)
// and on the framework's flag sets alike.
template <class E, class = void>
struct RkEnumRaw
{
    // Signed, so that a value with the highest bit set orders below every positive one.
    using Type = std::make_signed_t<std::underlying_type_t<E>>;
    static constexpr Type toRaw(E e) { return static_cast<Type>(e); }
    static constexpr E fromRaw(Type raw) { return static_cast<E>(raw); }
};

template <class F>
struct RkEnumRaw<QFlags<F>>
{
    using Type = typename QFlags<F>::Int;
    static constexpr Type toRaw(QFlags<F> e) { return e.toInt(); }
    static constexpr QFlags<F> fromRaw(Type raw) { return QFlags<F>::fromInt(raw); }
};

// An enumeration whose values are all values of its underlying type. Without a
// fixed underlying type only the range its enumerators span is valid, and the
// bit sets and file values the templates carry (32, 0x400000, -1, ...) would be
// undefined behaviour; only an enumeration with a fixed type can be made from
// its underlying type by list-initialisation.
template <class E>
concept RkEnumHasFixedUnderlyingType = std::is_enum_v<E> && requires { E{std::underlying_type_t<E>{}}; };

// An enumeration of the framework without a fixed type, whose wrapper only ever
// combines its own values, so that every value stays within the enumerators'
// range; declared true next to such a wrapper.
template <class E>
inline constexpr bool rkEnumValuesStayInRange = false;

// Qt 6.4 does not hash plain enumerations; the keyword tables and the bit sets
// of the enumeration templates need it.
template <class E>
    requires std::is_enum_v<E>
inline size_t qHash(E e, size_t seed = 0) noexcept
{
    return qHash(static_cast<std::underlying_type_t<E>>(e), seed);
}
