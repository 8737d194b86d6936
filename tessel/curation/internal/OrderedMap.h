#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace tessel::curation::internal {

// A small map that iterates in insertion order; look-ups are linear, which
// suits the label tables of a few dozen entries it is used for.
template <typename K, typename V>
class OrderedMap
{
public:
    using Entry = std::pair<K, V>;

    V* find(const K& key)
    {
        for (auto& entry : myEntries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    const V* find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != nullptr; }
    // Replaces the value of a present key in place, or appends the entry.
    void put(const K& key, V value)
    {
        if (V* present = find(key))
            *present = std::move(value);
        else
            myEntries.emplace_back(key, std::move(value));
    }
    size_t size() const { return myEntries.size(); }
    bool empty() const { return myEntries.empty(); }
    std::vector<Entry>& entries() { return myEntries; }
    const std::vector<Entry>& entries() const { return myEntries; }
    auto begin() { return myEntries.begin(); }
    auto end() { return myEntries.end(); }
    auto begin() const { return myEntries.begin(); }
    auto end() const { return myEntries.end(); }

private:
    std::vector<Entry> myEntries;
};

} // namespace tessel::curation::internal
