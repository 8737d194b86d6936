#pragma once

#include "data/vision/LabelledProbabilityVector.h"

namespace tessel::data {

// The 25 image categories, in the order of the network's output.
struct CategoryLabelSet
{
    enum class Labels
    {
        Abstract = 0,
        Animals = 1,
        Baby = 2,
        BeachVacation = 3,
        Birthday = 4,
        Camping = 5,
        Car = 6,
        Children = 7,
        Christmas = 8,
        CityBreak = 9,
        Crowd = 10,
        Easter = 11,
        Food = 12,
        Indoor = 13,
        Instrument = 14,
        Marina = 15,
        Mountains = 16,
        Nature = 17,
        OldCivilisations = 18,
        People = 19,
        Plane = 20,
        Plants = 21,
        Sport = 22,
        Wedding = 23,
        Winter = 24
    };
    static constexpr int labelCount = 25;
    static constexpr const char* names[] = {
        "Abstract", "Animals", "Baby", "BeachVacation", "Birthday", "Camping", "Car", "Children", "Christmas",
        "CityBreak", "Crowd", "Easter", "Food", "Indoor", "Instrument", "Marina", "Mountains", "Nature",
        "OldCivilisations", "People", "Plane", "Plants", "Sport", "Wedding", "Winter"};
    static constexpr const char* texts[] = {
        "Abstract", "Animals", "Baby", "Beach Vacation", "Birthday", "Camping", "Car", "Children", "Christmas",
        "Citybreak", "Crowd", "Easter", "Food", "Indoor", "Instrument", "Marina", "Mountains", "Nature",
        "Old civilisations", "People", "Plane", "Plants", "Sport", "Wedding", "Winter landscape"};
};

extern template class TESSEL_EXPORT LabelledProbabilityVector<CategoryLabelSet>;
// The probabilities of the image categories.
using Categories = LabelledProbabilityVector<CategoryLabelSet>;

} // namespace tessel::data
