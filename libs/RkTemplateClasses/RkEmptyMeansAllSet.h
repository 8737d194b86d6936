#pragma once

#include <QHashFunctions>
#include <QSet>
#include <initializer_list>
#include <type_traits>
#include <utility>

// The enumeration classes hash by their integer value, so that sets of them can
// be kept in hashed containers.
template <class W>
    requires requires(const W& w) {
        typename W::Table;
        w.value();
    }
inline size_t qHash(const W& wrapper, size_t seed) noexcept
{
    return qHash(W::Table::raw(wrapper.value()), seed);
}

// A set of values in which the empty set stands for every value: a filter that
// names nothing does not restrict.
template <class T>
class RkEmptyMeansAllSet : public QSet<T>
{
public:
    // Sets of this kind are filled with small numbers of members at a time;
    // room for them up front spares the rehashing.
    static constexpr qsizetype reservedSize = 100;

    RkEmptyMeansAllSet() { this->reserve(reservedSize); }
    RkEmptyMeansAllSet(std::initializer_list<T> values) : QSet<T>(values) {}
    RkEmptyMeansAllSet(const QSet<T>& other) : QSet<T>(other) {}
    // The value itself as the only member; a combined flag value is not split.
    explicit RkEmptyMeansAllSet(const T& value)
    {
        this->reserve(reservedSize);
        this->insert(value);
    }

    // Every single bit of an enumeration value as a member of its own; nothing
    // for 0 or a negative value.
    static RkEmptyMeansAllSet decompose(const T& value)
        requires requires { typename T::Table; }
    {
        using Table = typename T::Table;
        RkEmptyMeansAllSet result;
        auto raw = Table::raw(value.value());
        if (raw <= 0)
            return result;
        for (decltype(raw) bit = 1; raw != 0; bit <<= 1) {
            if (raw & bit) {
                result.insert(T(Table::fromRaw(bit)));
                raw &= ~bit;
            }
        }
        return result;
    }

    // The members joined into one flag value; 0 for the empty set.
    T compose() const
        requires requires { typename T::Table; }
    {
        using Table = typename T::Table;
        decltype(Table::raw(std::declval<T>().value())) bits = 0;
        for (const T& member : *this)
            bits |= Table::raw(member.value());
        return T(Table::fromRaw(bits));
    }

    // False when either set is empty: an unrestricted set shares no real key.
    bool sharesRealKeysWith(const RkEmptyMeansAllSet& other) const
    {
        if (this->isEmpty())
            return false;
        for (const T& member : other)
            if (this->contains(member))
                return true;
        return false;
    }
};
