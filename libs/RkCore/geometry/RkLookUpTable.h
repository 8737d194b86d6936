#pragma once

#include <QMap>

// A fixed mapping from keys to values with a fallback value for unknown keys.
template <class K, class V>
class RkLookUpTable
{
public:
    RkLookUpTable() = default;
    RkLookUpTable(const QMap<K, V>& map, const V& defaultValue, const K& defaultKey = K())
        : myMap(map), myDefaultKey(defaultKey), myDefaultValue(defaultValue)
    {
    }

    // The value of the key, or the default value when the key is not mapped.
    V lookUp(const K& key) const { return myMap.value(key, myDefaultValue); }
    V operator[](const K& key) const { return lookUp(key); }
    bool contains(const K& key) const { return myMap.contains(key); }

    void insert(const K& key, const V& value) { myMap.insert(key, value); }

    const QMap<K, V>& map() const { return myMap; }
    const K& defaultKey() const { return myDefaultKey; }
    void setDefaultKey(const K& key) { myDefaultKey = key; }
    const V& defaultValue() const { return myDefaultValue; }
    void setDefaultValue(const V& value) { myDefaultValue = value; }

private:
    QMap<K, V> myMap;
    K myDefaultKey = K();
    V myDefaultValue = V();
};
