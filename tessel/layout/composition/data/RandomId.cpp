#include "layout/composition/data/RandomId.h"

#include <chrono>
#include <mutex>
#include <random>

namespace tessel::layout::composition::data {

std::string randomId(const std::string& prefix)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One generator for the process: seeded afresh from the clock on every
    // call, ids made within the same millisecond came out equal, and so did
    // the configurations that carry them.
    static std::mutex lock;
    static std::mt19937_64 generator(
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count()) ^
        (static_cast<uint64_t>(std::random_device()()) << 32));
    std::uniform_int_distribution<int> pick(0, 61);
    std::string id = prefix;
    std::lock_guard<std::mutex> guard(lock);
    for (int i = 0; i < 5; ++i)
        id += alphabet[pick(generator)];
    return id;
}

} // namespace tessel::layout::composition::data
