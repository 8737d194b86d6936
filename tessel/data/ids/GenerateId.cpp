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
    // Below U+E000 the UTF-8 byte order is the UTF-16 order, so texts without
    // bytes from 0xEE on sort by their bytes alone.
    const bool plain = std::all_of(ids.begin(), ids.end(), [](const data::MediaId& id) {
        return std::all_of(id.value().begin(), id.value().end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0xEE; });
    });
    if (plain)
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const data::MediaId* a, const data::MediaId* b) { return a->value() < b->value(); });
    else
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const data::MediaId* a, const data::MediaId* b) { return *a < *b; });
    size_t length = 0;
    for (const data::MediaId* id : sorted)
        length += id->value().size();
    std::string joined;
    joined.reserve(length);
    for (const data::MediaId* id : sorted)
        joined += id->value();
    // Malformed sequences are digested as U+FFFD, as a UTF-16 host would encode a lone surrogate.
    const bool ascii = std::all_of(joined.begin(), joined.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii)
        joined = util::internal::wellFormedUtf8(joined);
    // Fetched once: looking the algorithm up in the provider for every
    // identifier costs more than hashing a short text.
    static const EVP_MD* const theSha256 = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
        return fetched ? fetched : EVP_sha256();
    }();
    // One digest context per thread, reset for every identifier instead of made anew.
    struct Context
    {
        EVP_MD_CTX* myContext = EVP_MD_CTX_new();
        ~Context() { EVP_MD_CTX_free(myContext); }
    };
    thread_local const Context context;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (!context.myContext || !EVP_DigestInit_ex(context.myContext, theSha256, nullptr)
        || !EVP_DigestUpdate(context.myContext, joined.data(), joined.size())
        || !EVP_DigestFinal_ex(context.myContext, digest, &digestLength))
        EVP_Digest(joined.data(), joined.size(), digest, &digestLength, theSha256, nullptr);
    static const char theDigits[] = "0123456789abcdef";
    std::string result;
    result.reserve(2 * digestLength);
    for (unsigned int i = 0; i < digestLength; ++i) {
        result.push_back(theDigits[digest[i] >> 4]);
        result.push_back(theDigits[digest[i] & 15]);
    }
    return result;
}

} // namespace tessel::internal
