#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <atomic>

#include "RkEnumToStringTable.h"

// An enumerated value paired with its keyword table. Every enumeration class
// derives from it over its own plain enumeration and implements fillTable().
template <class E>
class RkEnumWrapper
{
    static_assert(!std::is_enum_v<E> || RkEnumHasFixedUnderlyingType<E> || rkEnumValuesStayInRange<E>,
                  "give the enumeration a fixed underlying type (enum X : int)");

public:
    using Table = RkEnumToStringTable<E>;
    using Raw = typename Table::Raw;

    RkEnumWrapper(E value = Table::fromRaw(0)) : myValue(value) {}
    virtual ~RkEnumWrapper() = default;
    RkEnumWrapper(const RkEnumWrapper&) = default;
    RkEnumWrapper& operator=(const RkEnumWrapper&) = default;

    virtual bool operator<(const RkEnumWrapper& x) const { return raw() < x.raw(); }
    virtual bool operator<=(const RkEnumWrapper& x) const { return raw() <= x.raw(); }
    virtual bool operator>(const RkEnumWrapper& x) const { return raw() > x.raw(); }
    virtual bool operator==(const RkEnumWrapper& x) const { return raw() == x.raw(); }
    virtual bool operator==(E x) const { return raw() == Table::raw(x); }
    virtual bool operator!=(const RkEnumWrapper& x) const { return raw() != x.raw(); }
    virtual bool operator!=(E x) const { return raw() != Table::raw(x); }
    virtual RkEnumWrapper& operator|=(const RkEnumWrapper& x) { return *this |= x.value(); }
    virtual RkEnumWrapper& operator|=(E x) { set(raw() | Table::raw(x)); return *this; }
    virtual RkEnumWrapper& operator&=(const RkEnumWrapper& x) { return *this &= x.value(); }
    virtual RkEnumWrapper& operator&=(E x) { set(raw() & Table::raw(x)); return *this; }
    virtual E operator&(const RkEnumWrapper& x) const { return Table::fromRaw(raw() & x.raw()); }
    virtual E operator|(const RkEnumWrapper& x) const { return Table::fromRaw(raw() | x.raw()); }
    virtual RkEnumWrapper& exclude(const RkEnumWrapper& x) { return exclude(x.value()); }
    virtual RkEnumWrapper& exclude(E x) { set(raw() & ~Table::raw(x)); return *this; }
    virtual RkEnumWrapper& expandTo(const RkEnumWrapper& x) { return expandTo(x.value()); }
    virtual RkEnumWrapper& expandTo(E x) { set(raw() | Table::raw(x)); return *this; }
    virtual RkEnumWrapper& reduceTo(E x) { set(raw() & Table::raw(x)); return *this; }
    virtual E reducedTo(E x) const { return Table::fromRaw(raw() & Table::raw(x)); }
    virtual bool isValid() const { return raw() != 0; }
    virtual void fillTable(Table* table) const = 0;

    E value() const { return myValue; }
    void setValue(E value) { myValue = value; }
    void setValue(const QString& text) { myValue = decodeCSV(text); }
    void setBit(E bit, bool on)
    {
        if (on)
            expandTo(bit);
        else
            exclude(bit);
    }
    bool hasValue(const E& x) const { return raw() == Table::raw(x); }
    bool isNull() const { return raw() == 0; }
    bool matches(E x) const { return (raw() & Table::raw(x)) != 0; }
    bool matches(const RkEnumWrapper& x) const { return matches(x.value()); }
    bool containsAll(E x) const { return (raw() & Table::raw(x)) == Table::raw(x); }
    bool containsAll(const RkEnumWrapper& x) const { return containsAll(x.value()); }

    // The table of E, filled on the first call through this object's fillTable().
    const Table* enumToStringTable() const
    {
        static std::atomic<Table*> myTable{nullptr};
        static QMutex theMutex;
        if (Table* table = myTable.load(std::memory_order_acquire))
            return table;
        QMutexLocker lock(&theMutex);
        if (!myTable.load(std::memory_order_relaxed)) {
            auto* table = new Table;
            fillTable(table);
            myTable.store(table, std::memory_order_release);
        }
        return myTable.load(std::memory_order_relaxed);
    }

    bool isConglumerate() const { return bitCount() > 1; }
    bool hasExactlyOneBit() const { return bitCount() == 1; }
    int countBits() const { return bitCount(); }

    // The table's own text: no copy, so no reference counting on a text that
    // every thread shares.
    const QString& encode() const { return enumToStringTable()->encode(myValue); }
    QString encodeCSV() const { return enumToStringTable()->encodeCSV(myValue); }
    QStringList encodeBits() const { return enumToStringTable()->encodeAsList(myValue); }

    QStringList allKnownKeywords() const { return enumToStringTable()->myKeywordToEnum.keys(); }
    QList<E> allKnownEnumValues() const
    {
        QList<E> values;
        const auto& keywords = enumToStringTable()->myEnumToKeyword;
        for (auto it = keywords.constBegin(); it != keywords.constEnd(); ++it)
            values.append(Table::fromRaw(it.key()));
        return values;
    }
    QStringList allPossibleKeywordsOneElement() const
    {
        QStringList result;
        const auto& keywords = enumToStringTable()->myKeywordToEnum;
        for (auto it = keywords.constBegin(); it != keywords.constEnd(); ++it)
            if (Table::raw(it.value()) == raw())
                result.append(it.key());
        std::sort(result.begin(), result.end());
        return result;
    }
    QStringList allPossibleKeywords() const { return enumToStringTable()->allPossibleKeywords(myValue); }

    E decodeOneElement(const QString& text) const { return enumToStringTable()->decodeOneElement(text, true); }
    E decodeCSV(const QString& text) const { return enumToStringTable()->decodeCSV(text); }

    QSet<E> splitToBits() const { return enumToStringTable()->splitToBits(myValue); }
    QList<E> splitToBitsSorted() const { return enumToStringTable()->splitToBitsSorted(myValue); }

    void toggleBits(const RkEnumWrapper& x)
    {
        for (E bit : enumToStringTable()->splitToBitsSorted(x.value()))
            setBit(bit, !matches(bit));
    }

protected:
    E myValue;

private:
    Raw raw() const { return Table::raw(myValue); }
    void set(Raw r) { myValue = Table::fromRaw(r); }
    int bitCount() const
    {
        enumToStringTable();
        Raw v = raw();
        if (v <= 0)
            return 0;
        int count = 0;
        for (; v != 0; v &= v - 1)
            ++count;
        return count;
    }
};
