#include "layout/editing/util/IdGenerator.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <unordered_set>

namespace tessel::layout::composition::internal::util {

namespace {

constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The ids of the current millisecond; older ones are forgotten so that the
// set stays small in a long session.
std::mutex issuedMutex;
uint64_t issuedMillis = 0;
std::unordered_set<std::string> issuedIds;

} // namespace

IdGenerator& IdGenerator::instance()
{
    static IdGenerator generator;
    return generator;
}

std::string IdGenerator::generate(const std::string& prefix)
{
    static std::atomic<uint64_t> calls{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const uint64_t millis = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    // The clock alone repeats within a millisecond; the call count tells the calls apart.
    std::mt19937_64 random(millis ^ (calls.fetch_add(1) * 0x9E3779B97F4A7C15ULL));
    std::uniform_int_distribution<int> index(0, 61);
    std::lock_guard<std::mutex> lock(issuedMutex);
    if (millis != issuedMillis) {
        issuedMillis = millis;
        issuedIds.clear();
    }
    while (true) {
        std::string id = prefix;
        for (int i = 0; i < 5; ++i)
            id += alphabet[index(random)];
        // 62^5 ids per prefix; a repeat is drawn again.
        if (issuedIds.insert(id).second)
            return id;
    }
}

} // namespace tessel::layout::composition::internal::util
