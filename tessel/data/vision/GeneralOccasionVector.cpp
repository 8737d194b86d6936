#include "data/vision/GeneralOccasionVector.h"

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
    return labelsUpTo<Labels>(labelCount);
}

std::map<GeneralOccasionVector::Labels, float> GeneralOccasionVector::values() const
{
    return valuesByLabel<Labels>();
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
