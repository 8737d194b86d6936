#include "data/vision/SunsetCategories.h"

namespace tessel::data {

namespace {
const char* const theNames[] = {"Sunset", "Nosunset"};
const char* const theTexts[] = {"Sunset", "Nosunset"};
} // namespace

SunsetCategories::SunsetCategories(const std::vector<float>& values) : ProbabilityVector(values, labelCount), myInputValues(values) {}

std::string SunsetCategories::name(Labels label)
{
    return theNames[static_cast<int>(label)];
}

std::string SunsetCategories::label(Labels label)
{
    return theTexts[static_cast<int>(label)];
}

std::vector<SunsetCategories::Labels> SunsetCategories::labels()
{
    return labelsUpTo<Labels>(labelCount);
}

std::map<SunsetCategories::Labels, float> SunsetCategories::values() const
{
    return valuesByLabel<Labels>();
}

std::vector<std::string> SunsetCategories::labelNames() const
{
    return std::vector<std::string>(std::begin(theNames), std::end(theNames));
}

std::string SunsetCategories::entryName(int position) const
{
    return theNames[position];
}

} // namespace tessel::data
