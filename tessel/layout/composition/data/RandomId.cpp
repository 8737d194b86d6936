#include "layout/composition/data/RandomId.h"

#include <chrono>
#include <random>

namespace tessel::layout::composition::data {

std::string randomId(const std::string& prefix)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    std::mt19937_64 generator(static_cast<uint64_t>(millis));
    std::uniform_int_distribution<int> pick(0, 61);
    std::string id = prefix;
    for (int i = 0; i < 5; ++i)
        id += alphabet[pick(generator)];
    return id;
}

} // namespace tessel::layout::composition::data
