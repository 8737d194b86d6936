#include "vision/image/ColorCounts.h"

namespace tessel::vision::internal::image {

void ColorCounts::add(const ColorValue& key, int32_t count)
{
    const auto [it, inserted] = myIndex.try_emplace(key, myEntries.size());
    if (inserted)
        myEntries.emplace_back(key, count);
    else
        myEntries[it->second].second += count;
}

void ColorCounts::put(const ColorValue& key, int32_t count)
{
    const auto [it, inserted] = myIndex.try_emplace(key, myEntries.size());
    if (inserted)
        myEntries.emplace_back(key, count);
    else
        myEntries[it->second].second = count;
}

} // namespace tessel::vision::internal::image
