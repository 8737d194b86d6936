#include "data/GeneralOccasionVector.h"

namespace tessel::data {

namespace {
const char* const theNames[] = {"Family", "FreeTime", "General", "Travel"};
const char* const theTexts[] = {"Family", "Free time", "General", "Travel"};
} // namespace

GeneralOccasionVector::GeneralOccasionVector(const std::vector<float>& values) : ProbabilityVector(values, labelCount) {}

std::string GeneralOccasionVector::name(Labels label)
{
    return theNames[static_cast<int>(label)];
}

std::string GeneralOccasionVector::label(Labels label)
{
    return theTexts[static_cast<int>(label)];
}

std::vector<GeneralOccasionVector::Labels> GeneralOccasionVector::labels()
{
    std::vector<Labels> result;
    for (int i = 0; i < labelCount; ++i)
        result.push_back(static_cast<Labels>(i));
    return result;
}

std::map<GeneralOccasionVector::Labels, float> GeneralOccasionVector::values() const
{
    std::map<Labels, float> result;
    for (const auto& [position, value] : entries())
        result.emplace(static_cast<Labels>(position), value);
    return result;
}

std::vector<std::string> GeneralOccasionVector::labelNames() const
{
    return std::vector<std::string>(std::begin(theNames), std::end(theNames));
}

std::string GeneralOccasionVector::entryName(int position) const
{
    return theNames[position];
}

} // namespace tessel::data
