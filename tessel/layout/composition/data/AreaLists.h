#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "util/Hashing.h"

namespace tessel::layout::composition::data {

// Lists of shared values compared element by element with their own equality.
template <class T>
bool sameElements(const std::vector<std::shared_ptr<const T>>& a, const std::vector<std::shared_ptr<const T>>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(a[i] && b[i] && a[i]->equals(*b[i])))
            return false;
    return true;
}

template <class T>
int32_t hashElements(const std::vector<std::shared_ptr<const T>>& list)
{
    int32_t h = 1;
    for (const auto& e : list)
        h = util::internal::combine(h, e ? e->hashCode() : 0);
    return h;
}

} // namespace tessel::layout::composition::data
