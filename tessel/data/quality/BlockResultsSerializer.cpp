#include "data/quality/BlockResultsSerializer.h"

#include <cmath>

#include "data/quality/CorrectionFactorsSerializer.h"
#include "base/InvalidArgument.h"
#include "util/JsonRecord.h"
#include "util/NumberText.h"

namespace tessel::data {

using util::internal::doubleText;
using util::internal::JsonRecord;

namespace {

int32_t wholeNumber(const JsonRecord& record, const std::string& name)
{
    const double value = record.number(name);
    if (!(value >= -2147483648.0 && value <= 2147483647.0) || std::trunc(value) != value)
        throw internal::InvalidArgument("Field '" + name + "' is not a 32-bit integer");
    return static_cast<int32_t>(value);
}

} // namespace

const BlockResultsSerializer& BlockResultsSerializer::instance()
{
    static const BlockResultsSerializer theInstance;
    return theInstance;
}

std::string BlockResultsSerializer::serialize(const BlockResults& b) const
{
    JsonRecord record;
    record.addNumber("hInd", std::to_string(b.hInd()));
    record.addNumber("wInd", std::to_string(b.wInd()));
    record.addNumber("rawSharpness", doubleText(b.rawSharpness()));
    record.addNumber("structure", std::to_string(b.structure()));
    record.addRecord("corrFactors", CorrectionFactorsSerializer::instance().toRecord(b.corrFactors()));
    record.addNumber("texture", doubleText(b.texture()));
    record.addNumber("jpeg", doubleText(b.jpeg()));
    record.addNumber("noise", doubleText(b.noise()));
    record.addBoolean("isGraphic", b.isGraphic());
    return record.toText();
}

BlockResults BlockResultsSerializer::deserialize(const std::string& text) const
{
    const JsonRecord record = JsonRecord::parse(text);
    const int32_t hInd = wholeNumber(record, "hInd");
    const int32_t wInd = wholeNumber(record, "wInd");
    const double rawSharpness = record.number("rawSharpness");
    const int32_t structure = wholeNumber(record, "structure");
    const CorrectionFactors factors = CorrectionFactorsSerializer::instance().fromRecord(record.record("corrFactors"));
    const double texture = record.number("texture");
    const double jpeg = record.number("jpeg");
    const double noise = record.number("noise");
    const bool isGraphic = record.boolean("isGraphic");
    return BlockResults(hInd, wInd, rawSharpness, structure, factors, texture, jpeg, noise, isGraphic);
}

} // namespace tessel::data
