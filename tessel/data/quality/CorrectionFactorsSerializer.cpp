#include "data/quality/CorrectionFactorsSerializer.h"

#include "util/NumberText.h"

namespace tessel::data {

using util::internal::doubleText;
using util::internal::JsonRecord;

const CorrectionFactorsSerializer& CorrectionFactorsSerializer::instance()
{
    static const CorrectionFactorsSerializer theInstance;
    return theInstance;
}

JsonRecord CorrectionFactorsSerializer::toRecord(const CorrectionFactors& f) const
{
    JsonRecord record;
    record.addNumber("lightCorrection", doubleText(f.lightCorrection()));
    record.addNumber("clippingFactor", doubleText(f.clippingFactor()));
    record.addNumber("contrastEdgeFactor", doubleText(f.contrastEdgeFactor()));
    return record;
}

CorrectionFactors CorrectionFactorsSerializer::fromRecord(const JsonRecord& record) const
{
    const double light = record.number("lightCorrection");
    const double clipping = record.number("clippingFactor");
    const double contrast = record.number("contrastEdgeFactor");
    return CorrectionFactors(light, clipping, contrast);
}

std::string CorrectionFactorsSerializer::serialize(const CorrectionFactors& factors) const
{
    return toRecord(factors).toText();
}

CorrectionFactors CorrectionFactorsSerializer::deserialize(const std::string& text) const
{
    return fromRecord(JsonRecord::parse(text));
}

} // namespace tessel::data
