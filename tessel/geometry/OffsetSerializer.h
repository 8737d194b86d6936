#pragma once

#include <string>
#include <vector>

#include "TesselExport.h"
#include "geometry/Offset.h"
#include "util/JsonRecord.h"

namespace tessel::geometry {

// Writes and reads an Offset as a record: "x" then "y", both required.
class TESSEL_EXPORT OffsetSerializer
{
public:
    static const OffsetSerializer& instance();

    std::string serialName() const { return "tessel.geometry.Offset"; }
    std::vector<std::string> fieldNames() const { return {"x", "y"}; }

    util::internal::JsonRecord toRecord(const Offset& offset) const;
    Offset fromRecord(const util::internal::JsonRecord& record) const;
    std::string serialize(const Offset& offset) const;
    // Fails as a missing field when "x" or "y" is absent.
    Offset deserialize(const std::string& text) const;

private:
    OffsetSerializer() = default;
};

} // namespace tessel::geometry
