// The engine's JSON records as hosts hand them over: read, every member read
// by kind, and written back.
#include <cstdint>
#include <string>

#include "base/Failure.h"
#include "data/quality/BlockResultsSerializer.h"
#include "geometry/OffsetSerializer.h"
#include "geometry/SizeSerializer.h"
#include "util/JsonRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using tessel::util::internal::JsonRecord;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const JsonRecord record = JsonRecord::parse(text);
        const std::string written = record.toText();
        JsonRecord::parse(written);
        for (const char* name : {"a", "x", "y", "width", "height", "center", "corrFactors"}) {
            if (!record.has(name))
                continue;
            try {
                record.number(name);
                record.floatNumber(name);
            } catch (const tessel::internal::Failure&) {
            }
            try {
                record.boolean(name);
            } catch (const tessel::internal::Failure&) {
            }
            try {
                record.record(name).toText();
            } catch (const tessel::internal::Failure&) {
            }
        }
    } catch (const tessel::internal::Failure&) {
        // refused with a failure: what bad input should get
    }
    // The records the engine reads through its serializers.
    const auto quietly = [](const auto& read) {
        try {
            read();
        } catch (const tessel::internal::Failure&) {
        }
    };
    quietly([&] { tessel::geometry::OffsetSerializer::instance().deserialize(text); });
    quietly([&] { tessel::geometry::SizeSerializer::instance().deserialize(text); });
    quietly([&] { tessel::data::BlockResultsSerializer::instance().deserialize(text); });
    return 0;
}
