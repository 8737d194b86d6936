#pragma once

#include <string>
#include <vector>

#include "TesselExport.h"
#include "data/quality/BlockResults.h"

namespace tessel::data {

// The JSON form of BlockResults: one object, members in field order,
// corrFactors nested, every member required.
class TESSEL_EXPORT BlockResultsSerializer
{
public:
    static const BlockResultsSerializer& instance();

    std::string serialName() const { return "tessel.data.BlockResults"; }
    std::vector<std::string> fieldNames() const
    {
        return {"hInd", "wInd", "rawSharpness", "structure", "corrFactors", "texture", "jpeg", "noise", "isGraphic"};
    }

    std::string serialize(const BlockResults& block) const;
    // Fails as a missing field when a member is absent.
    BlockResults deserialize(const std::string& text) const;

private:
    BlockResultsSerializer() = default;
};

} // namespace tessel::data
