#include "data/vision/ProbabilityVector.h"

#include <algorithm>
#include <typeinfo>

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::data {

using namespace util::internal;

ProbabilityVector::ProbabilityVector(const std::vector<float>& values, int labelCount)
{
    const size_t count = std::min(values.size(), static_cast<size_t>(std::max(labelCount, 0)));
    for (size_t i = 0; i < count; ++i)
        myEntries.emplace_back(static_cast<int>(i), values[i]);
}

ProbabilityVector::~ProbabilityVector() = default;

bool ProbabilityVector::equals(const ProbabilityVector& other) const
{
    if (this == &other)
        return true;
    if (typeid(*this) != typeid(other) || myEntries.size() != other.myEntries.size())
        return false;
    for (size_t i = 0; i < myEntries.size(); ++i)
        if (myEntries[i].first != other.myEntries[i].first
            || hashFloat(myEntries[i].second) != hashFloat(other.myEntries[i].second))
            return false;
    return true;
}

int32_t ProbabilityVector::hashCode() const
{
    // A map's hash: the sum over the entries of key hash ^ value hash, the key
    // hashed as its entry name.
    uint32_t hash = 0;
    for (const auto& [position, value] : myEntries)
        hash += static_cast<uint32_t>(hashText(entryName(position)) ^ hashFloat(value));
    return static_cast<int32_t>(hash);
}

std::string ProbabilityVector::toString() const
{
    std::string text = "ProbabilityVector(values={";
    for (size_t i = 0; i < myEntries.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += entryName(myEntries[i].first) + "=" + floatText(myEntries[i].second);
    }
    return text + "})";
}

} // namespace tessel::data
