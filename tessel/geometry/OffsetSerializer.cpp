#include "geometry/OffsetSerializer.h"

#include "util/NumberText.h"

namespace tessel::geometry {

using util::internal::JsonRecord;

const OffsetSerializer& OffsetSerializer::instance()
{
    static const OffsetSerializer theInstance;
    return theInstance;
}

JsonRecord OffsetSerializer::toRecord(const Offset& offset) const
{
    JsonRecord record;
    record.addNumber("x", util::internal::floatText(offset.getX()));
    record.addNumber("y", util::internal::floatText(offset.getY()));
    return record;
}

Offset OffsetSerializer::fromRecord(const JsonRecord& record) const
{
    const float x = record.floatNumber("x");
    const float y = record.floatNumber("y");
    return Offset(x, y);
}

std::string OffsetSerializer::serialize(const Offset& offset) const
{
    return toRecord(offset).toText();
}

Offset OffsetSerializer::deserialize(const std::string& text) const
{
    return fromRecord(JsonRecord::parse(text));
}

} // namespace tessel::geometry
