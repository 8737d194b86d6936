#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "TesselExport.h"

namespace tessel::data {

// The identity of one photo; never blank.
class TESSEL_EXPORT MediaId
{
public:
    // Fails as an invalid argument for an empty or white-space-only text.
    explicit MediaId(std::string value);

    const std::string& value() const { return myValue; }

    // By UTF-16 code units, a prefix first.
    std::strong_ordering operator<=>(const MediaId& other) const;
    bool operator==(const MediaId& other) const { return myValue == other.myValue; }
    int32_t hashCode() const;
    std::string toString() const;

private:
    std::string myValue;
};

} // namespace tessel::data
