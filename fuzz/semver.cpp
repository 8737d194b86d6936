// Semantic versions read from records and peers.
#include <cstdint>
#include <string>

#include "base/Failure.h"
#include "data/SemVer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const tessel::data::SemVer version = tessel::data::SemVer::Companion::parse(text);
        (void)tessel::data::SemVer::Companion::parse(version.toString());
    } catch (const tessel::internal::Failure&) {
        // refused with a failure: what bad input should get
    }
    return 0;
}
