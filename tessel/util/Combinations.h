#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "util/Repeat.h"

namespace tessel::util::internal {

// The combinations of k items, as index tuples in lexicographic order, built
// one at a time when the consumer asks for the next.
template <typename T>
class Combinations
{
public:
    Combinations(std::vector<T> items, int32_t k, bool withRepetition)
        : myItems(std::move(items)), myK(k), myWithRepetition(withRepetition)
    {
        const int64_t n = static_cast<int64_t>(myItems.size());
        // Fewer items than k give no combination, in both modes; k = 0 gives one.
        myDone = k < 0 || n < k;
        if (!myDone) {
            if (withRepetition) {
                auto zeros = repeat<int64_t>(0, k);
                while (auto index = zeros.next())
                    myIndices.push_back(*index);
            } else {
                for (int64_t i = 0; i < k; ++i)
                    myIndices.push_back(i);
            }
        }
    }

    std::optional<std::vector<T>> next()
    {
        if (myDone)
            return std::nullopt;
        std::vector<T> combination;
        combination.reserve(myIndices.size());
        for (int64_t index : myIndices)
            combination.push_back(myItems[static_cast<size_t>(index)]);
        advance();
        return combination;
    }

private:
    void advance()
    {
        const int64_t n = static_cast<int64_t>(myItems.size());
        const int64_t k = myK;
        int64_t p = k - 1;
        if (myWithRepetition) {
            while (p >= 0 && myIndices[static_cast<size_t>(p)] >= n - 1)
                --p;
            if (p < 0) {
                myDone = true;
                return;
            }
            const int64_t value = myIndices[static_cast<size_t>(p)] + 1;
            for (int64_t i = p; i < k; ++i)
                myIndices[static_cast<size_t>(i)] = value;
        } else {
            while (p >= 0 && myIndices[static_cast<size_t>(p)] >= n - k + p)
                --p;
            if (p < 0) {
                myDone = true;
                return;
            }
            ++myIndices[static_cast<size_t>(p)];
            for (int64_t i = p + 1; i < k; ++i)
                myIndices[static_cast<size_t>(i)] = myIndices[static_cast<size_t>(i - 1)] + 1;
        }
    }

    std::vector<T> myItems;
    int32_t myK;
    bool myWithRepetition;
    bool myDone = false;
    std::vector<int64_t> myIndices;
};

template <typename T>
Combinations<T> combinations(std::vector<T> items, int32_t k, bool withRepetition)
{
    return Combinations<T>(std::move(items), k, withRepetition);
}

} // namespace tessel::util::internal
