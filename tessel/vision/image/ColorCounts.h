#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "background/color/ColorValue.h"

namespace tessel::vision::internal::image {

using color::ColorValue;

// A map from colour to count that iterates in the order in which each key
// first arrived.
class TESSEL_EXPORT ColorCounts
{
public:
    using Entry = std::pair<ColorValue, int32_t>;

    ColorCounts() { myIndex.reserve(8); }

    // Adds to the key's count, or inserts the key at the end.
    void add(const ColorValue& key, int32_t count);
    // Replaces the key's count where it stands, or inserts it at the end.
    void put(const ColorValue& key, int32_t count);
    const std::vector<Entry>& entries() const { return myEntries; }
    size_t size() const { return myEntries.size(); }
    bool empty() const { return myEntries.empty(); }
    bool operator==(const ColorCounts& other) const { return myEntries == other.myEntries; }

private:
    std::vector<Entry> myEntries;
    std::unordered_map<ColorValue, size_t, color::ColorValueHash> myIndex;
};

} // namespace tessel::vision::internal::image
