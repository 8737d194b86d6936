#include "internal/GenerateId.h"

#include <openssl/evp.h>

#include <algorithm>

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
