#include "geometry/SizeSerializer.h"

#include <bit>

#include "geometry/OffsetSerializer.h"
#include "util/JsonRecord.h"
#include "util/NumberText.h"

namespace tessel::geometry {

using util::internal::JsonRecord;

const SizeSerializer& SizeSerializer::instance()
{
    static const SizeSerializer theInstance;
    return theInstance;
}

std::string SizeSerializer::serialize(const Size& size, bool writeDefaults) const
{
    JsonRecord record;
    record.addNumber("width", util::internal::floatText(size.getWidth()));
    record.addNumber("height", util::internal::floatText(size.getHeight()));
    const float total = size.getWidth() * size.getHeight();
    if (writeDefaults || std::bit_cast<uint32_t>(size.getTotalSize()) != std::bit_cast<uint32_t>(total))
        record.addNumber("totalSize", util::internal::floatText(size.getTotalSize()));
    const Offset centre(size.getWidth() * 0.5f, size.getHeight() * 0.5f);
    if (writeDefaults || !(size.getCenter() == centre))
        record.addRecord("center", OffsetSerializer::instance().toRecord(size.getCenter()));
    return record.toText();
}

Size SizeSerializer::deserialize(const std::string& text) const
{
    const JsonRecord record = JsonRecord::parse(text);
    const float width = record.floatNumber("width");
    const float height = record.floatNumber("height");
    const float total = record.has("totalSize") ? record.floatNumber("totalSize") : width * height;
    const Offset centre = record.has("center") ? OffsetSerializer::instance().fromRecord(record.record("center"))
                                               : Offset(width * 0.5f, height * 0.5f);
    return Size(width, height, total, centre);
}

} // namespace tessel::geometry
