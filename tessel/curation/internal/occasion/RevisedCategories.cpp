#include "curation/internal/occasion/RevisedCategories.h"

#include "util/Hashing.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace tessel::curation::internal::occasion {

namespace {

constexpr const char* names[RevisedCategories::labelCount] = {
    "Abstract", "Animals", "Baby", "BeachVacation", "Birthday", "Camping", "Car", "Children", "Christmas",
    "CityBreak", "Crowd", "Easter", "Food", "Indoor", "Instrument", "Marina", "Mountains", "Nature",
    "OldCivilisations", "People", "Plane", "Plants", "Sport", "Wedding", "Winter"};
constexpr const char* displayNames[RevisedCategories::labelCount] = {
    "Abstract", "Animals", "Baby", "Beach Vacation", "Birthday", "Camping", "Car", "Children", "Christmas",
    "Citybreak", "Crowd", "Easter", "Food", "Indoor", "Instrument", "Marina", "Mountains", "Nature",
    "Old civilisations", "People", "Plane", "Plants", "Sport", "Wedding", "Winter landscape"};

} // namespace

std::string RevisedCategories::displayName(Labels label)
{
    return displayNames[static_cast<int32_t>(label)];
}

std::string RevisedCategories::name(Labels label)
{
    return names[static_cast<int32_t>(label)];
}

std::array<RevisedCategories::Labels, RevisedCategories::labelCount> RevisedCategories::allLabels()
{
    std::array<Labels, labelCount> result{};
    for (int32_t i = 0; i < labelCount; ++i)
        result[static_cast<size_t>(i)] = static_cast<Labels>(i);
    return result;
}

RevisedCategories::RevisedCategories(std::vector<float> originalProbabilityVector)
    : myOriginal(std::move(originalProbabilityVector)), myLabels(allLabels())
{
    const size_t count = std::min(myOriginal.size(), static_cast<size_t>(labelCount));
    for (size_t i = 0; i < count; ++i)
        myProbabilities.entries().emplace_back(myLabels[i], myOriginal[i]);
}

bool RevisedCategories::operator==(const RevisedCategories& other) const
{
    if (myOriginal.size() != other.myOriginal.size())
        return false;
    for (size_t i = 0; i < myOriginal.size(); ++i)
        if (util::internal::hashFloat(myOriginal[i]) != util::internal::hashFloat(other.myOriginal[i]))
            return false;
    return true;
}

int32_t RevisedCategories::hashCode() const
{
    return util::internal::hashList(myOriginal, [](float v) { return util::internal::hashFloat(v); });
}

std::string RevisedCategories::toString() const
{
    return "RevisedCategories(originalProbabilityVector="
        + util::internal::joinListOf(myOriginal, [](float v) { return util::internal::floatText(v); }) + ")";
}

} // namespace tessel::curation::internal::occasion
