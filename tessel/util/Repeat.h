#pragma once

#include <cstdint>
#include <optional>

namespace tessel::util::internal {

// A lazy sequence that yields one value count times, or without end when the
// count is absent.
template <typename T>
class Repeat
{
public:
    Repeat(T value, std::optional<int64_t> count) : myValue(std::move(value)), myRemaining(count) {}

    // The next value, or nothing when the sequence has ended.
    std::optional<T> next()
    {
        if (myRemaining) {
            if (*myRemaining <= 0)
                return std::nullopt;
            --*myRemaining;
        }
        return myValue;
    }

private:
    T myValue;
    std::optional<int64_t> myRemaining;
};

template <typename T>
Repeat<T> repeat(T value, std::optional<int64_t> count)
{
    return Repeat<T>(std::move(value), count);
}

} // namespace tessel::util::internal
