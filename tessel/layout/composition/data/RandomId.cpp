#include "layout/composition/data/RandomId.h"

#include <chrono>
#include <mutex>
#include <random>
#include <unordered_set>

namespace tessel::layout::composition::data {

std::string randomId(const std::string& prefix)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const auto millisNow = [] {
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count());
    };
    // One generator for the process: seeded afresh from the clock on every
    // call, ids made within the same millisecond came out equal, and so did
    // the configurations that carry them (the spread and page ids of a book
    // are made in a burst).
    static std::mutex lock;
    static std::mt19937_64 generator(millisNow() ^ (static_cast<uint64_t>(std::random_device()()) << 32));
    // The ids of the current millisecond, so that none repeats; older ones are
    // forgotten to keep the set small in a long session.
    static uint64_t issuedMillis = 0;
    static std::unordered_set<std::string> issued;
    std::uniform_int_distribution<int> pick(0, 61);
    const uint64_t millis = millisNow();
    std::lock_guard<std::mutex> guard(lock);
    if (millis != issuedMillis) {
        issuedMillis = millis;
        issued.clear();
    }
    while (true) {
        std::string id = prefix;
        for (int i = 0; i < 5; ++i)
            id += alphabet[pick(generator)];
        // 62^5 ids per prefix; a repeat is drawn again.
        if (issued.insert(id).second)
            return id;
    }
}

} // namespace tessel::layout::composition::data
