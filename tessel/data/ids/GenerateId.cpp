#include "data/ids/GenerateId.h"

#include <openssl/evp.h>

#include <algorithm>

#include "util/Text.h"

namespace tessel::internal {

std::string generateId(const std::vector<data::MediaId>& ids)
{
    std::vector<const data::MediaId*> sorted;
    sorted.reserve(ids.size());
    for (const data::MediaId& id : ids)
        sorted.push_back(&id);
    std::stable_sort(sorted.begin(), sorted.end(), [](const data::MediaId* a, const data::MediaId* b) { return *a < *b; });
    std::string joined;
    for (const data::MediaId* id : sorted)
        joined += id->value();
    // Malformed sequences are digested as U+FFFD, as a UTF-16 host would encode a lone surrogate.
    const bool ascii = std::all_of(joined.begin(), joined.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii)
        joined = util::internal::wellFormedUtf8(joined);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(joined.data(), joined.size(), digest, &length, EVP_sha256(), nullptr);
    static const char theDigits[] = "0123456789abcdef";
    std::string result;
    result.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        result.push_back(theDigits[digest[i] >> 4]);
        result.push_back(theDigits[digest[i] & 15]);
    }
    return result;
}

} // namespace tessel::internal
