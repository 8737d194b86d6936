#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "data/ids/MediaId.h"

namespace tessel::data {

// Common base of the identifiers of the engine's groups (events, moments,
// scenes, series): one never blank text; equal only within one class.
class TESSEL_EXPORT GroupId
{
public:
    virtual ~GroupId();

    const std::string& value() const { return myValue; }

    // The same identifier class and equal texts.
    bool equals(const GroupId& other) const;
    int32_t hashCode() const;
    std::string toString() const;

protected:
    // Fails as an invalid argument for an empty or white-space-only text.
    explicit GroupId(std::string value);
    virtual const char* prefix() const = 0;
    int compare(const GroupId& other) const;

private:
    std::string myValue;
};

} // namespace tessel::data
