#include "data/vision/Categories.h"

namespace tessel::data {

namespace {
const char* const theNames[] = {"Abstract", "Animals", "Baby", "BeachVacation", "Birthday", "Camping", "Car", "Children", "Christmas", "CityBreak", "Crowd", "Easter", "Food", "Indoor", "Instrument", "Marina", "Mountains", "Nature", "OldCivilisations", "People", "Plane", "Plants", "Sport", "Wedding", "Winter"};
const char* const theTexts[] = {"Abstract", "Animals", "Baby", "Beach Vacation", "Birthday", "Camping", "Car", "Children", "Christmas", "Citybreak", "Crowd", "Easter", "Food", "Indoor", "Instrument", "Marina", "Mountains", "Nature", "Old civilisations", "People", "Plane", "Plants", "Sport", "Wedding", "Winter landscape"};
} // namespace

Categories::Categories(const std::vector<float>& values) : ProbabilityVector(values, labelCount), myInputValues(values) {}

std::string Categories::name(Labels label)
{
    return theNames[static_cast<int>(label)];
}

std::string Categories::label(Labels label)
{
    return theTexts[static_cast<int>(label)];
}

std::vector<Categories::Labels> Categories::labels()
{
    return labelsUpTo<Labels>(labelCount);
}

std::map<Categories::Labels, float> Categories::values() const
{
    return valuesByLabel<Labels>();
}

std::vector<std::string> Categories::labelNames() const
{
    return std::vector<std::string>(std::begin(theNames), std::end(theNames));
}

std::string Categories::entryName(int position) const
{
    return theNames[position];
}

} // namespace tessel::data
