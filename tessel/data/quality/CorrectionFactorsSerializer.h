#pragma once

#include <string>
#include <vector>

#include "TesselExport.h"
#include "data/quality/CorrectionFactors.h"
#include "util/JsonRecord.h"

namespace tessel::data {

// The JSON form of CorrectionFactors: one object, every member required.
class TESSEL_EXPORT CorrectionFactorsSerializer
{
public:
    static const CorrectionFactorsSerializer& instance();

    std::string serialName() const { return "tessel.data.CorrectionFactors"; }
    std::vector<std::string> fieldNames() const { return {"lightCorrection", "clippingFactor", "contrastEdgeFactor"}; }

    util::internal::JsonRecord toRecord(const CorrectionFactors& factors) const;
    CorrectionFactors fromRecord(const util::internal::JsonRecord& record) const;
    std::string serialize(const CorrectionFactors& factors) const;
    // Fails as a missing field when a member is absent.
    CorrectionFactors deserialize(const std::string& text) const;

private:
    CorrectionFactorsSerializer() = default;
};

} // namespace tessel::data
