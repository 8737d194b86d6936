#pragma once

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <type_traits>
#include <utility>

// The closed interval [minimum, maximum] of a value type. The bounds are stored as
// given: a range whose maximum lies below its minimum is invalid, not empty. The
// null value of T is its default value; a range is null when both bounds are.
template <class T>
class RkRange
{
public:
    RkRange() : myMinimum(T()), myMaximum(T()) {}
    RkRange(const T& theMinimum, const T& theMaximum) : myMinimum(theMinimum), myMaximum(theMaximum) {}
    virtual ~RkRange() = default;
    RkRange(const RkRange&) = default;
    RkRange& operator=(const RkRange&) = default;

    virtual bool operator==(const RkRange& other) const
    {
        return myMinimum == other.myMinimum && myMaximum == other.myMaximum;
    }
    virtual bool operator!=(const RkRange& other) const { return !(*this == other); }

    // Sorting order: by minimum, then by maximum; every invalid range after all valid ones.
    virtual bool operator<(const RkRange& other) const
    {
        if (!isValid() || !other.isValid())
            return isValid();
        if (!(myMinimum == other.myMinimum))
            return myMinimum < other.myMinimum;
        return myMaximum < other.myMaximum;
    }

    // A null range becomes the one value (so 0 ... 0 grown by 5 is 5 ... 5, not 0 ... 5).
    virtual void expandTo(const T& value)
    {
        if (isNull()) {
            myMinimum = value;
            myMaximum = value;
        } else if (value > myMaximum) {
            myMaximum = value;
        } else if (value < myMinimum) {
            myMinimum = value;
        }
    }

    virtual T center() const
    {
        if constexpr (std::is_same_v<T, QDate>) {
            return myMinimum.addDays(myMinimum.daysTo(myMaximum) / 2);
        } else if constexpr (std::is_same_v<T, QDateTime>) {
            return myMinimum.addSecs(myMinimum.secsTo(myMaximum) / 2);
        } else if constexpr (std::is_integral_v<T>) {
            // Summed wide, so that two large bounds do not overflow.
            return T((qint64(myMinimum) + qint64(myMaximum)) / 2);
        } else {
            return (myMinimum + myMaximum) / 2.0;
        }
    }

    virtual bool isValid() const { return myMaximum >= myMinimum; }
    virtual bool contains(const T& value) const { return value >= myMinimum && myMaximum >= value; }
    virtual bool contains(const RkRange& other) const
    {
        return contains(other.myMinimum) && contains(other.myMaximum);
    }
    virtual bool intersects(const RkRange& other) const
    {
        return contains(other.myMinimum) || contains(other.myMaximum) || other.contains(myMinimum)
            || other.contains(myMaximum);
    }

    const T& minimum() const { return myMinimum; }
    const T& maximum() const { return myMaximum; }
    void setMinimum(const T& value) { myMinimum = value; }
    void setMaximum(const T& value) { myMaximum = value; }

    bool isNull() const { return myMinimum == T() && myMaximum == T(); }
    bool hasExtension() const { return myMinimum < myMaximum; }

    // Grows by the other range's bounds; an invalid range adds nothing.
    void expandTo(const RkRange& other)
    {
        if (!other.isValid())
            return;
        expandTo(other.myMinimum);
        expandTo(other.myMaximum);
    }
    RkRange expandedTo(const T& value) const
    {
        RkRange copy(*this);
        copy.expandTo(value);
        return copy;
    }
    RkRange expandedTo(const RkRange& other) const
    {
        RkRange copy(*this);
        copy.expandTo(other);
        return copy;
    }

    // The value clamped into the range; an inverted range gives its minimum.
    T bound(const T& value) const
    {
        const T& lower = value < myMaximum ? value : myMaximum;
        return myMinimum < lower ? lower : myMinimum;
    }

    // The common part, or the null range when there is none.
    RkRange intersection(const RkRange& other) const
    {
        const T& low = myMinimum < other.myMinimum ? other.myMinimum : myMinimum;
        const T& high = other.myMaximum < myMaximum ? other.myMaximum : myMaximum;
        if (high < low)
            return RkRange();
        return RkRange(low, high);
    }

    RkRange inverted() const { return RkRange(myMaximum, myMinimum); }
    void normalize()
    {
        if (myMaximum < myMinimum)
            std::swap(myMinimum, myMaximum);
    }
    RkRange normalized() const { return myMaximum < myMinimum ? inverted() : *this; }

protected:
    T myMinimum;
    T myMaximum;
};
