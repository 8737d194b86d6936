#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::data {

// The identifier of a layout item; never blank.
class TESSEL_EXPORT LayoutItemId
{
public:
    // Fails as an invalid argument on an empty or whitespace-only text.
    explicit LayoutItemId(std::string value);

    const std::string& getValue() const { return myValue; }
    bool operator==(const LayoutItemId& other) const { return myValue == other.myValue; }
    // Natural text order, by UTF-16 code units.
    std::strong_ordering operator<=>(const LayoutItemId& other) const;
    int32_t hashCode() const;
    std::string toString() const { return "LayoutItemId(value=" + myValue + ")"; }

private:
    std::string myValue;
};

struct LayoutItemIdHash
{
    size_t operator()(const LayoutItemId& id) const { return static_cast<size_t>(id.hashCode()); }
};

} // namespace tessel::layout::composition::data
