#pragma once

#include <string>
#include <vector>

#include "TesselExport.h"
#include "geometry/Size.h"

namespace tessel::geometry {

// Writes and reads a Size as a record: "width" and "height" required,
// "totalSize" and "center" written only when asked for default values or
// when they differ from what width and height give, and kept as read.
class TESSEL_EXPORT SizeSerializer
{
public:
    static const SizeSerializer& instance();

    std::string serialName() const { return "tessel.geometry.Size"; }
    std::vector<std::string> fieldNames() const { return {"width", "height", "totalSize", "center"}; }

    std::string serialize(const Size& size, bool writeDefaults = false) const;
    // Fails as a missing field when "width" or "height" is absent.
    Size deserialize(const std::string& text) const;

private:
    SizeSerializer() = default;
};

} // namespace tessel::geometry
