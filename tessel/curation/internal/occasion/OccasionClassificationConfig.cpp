#include "curation/internal/occasion/OccasionClassificationConfig.h"

namespace tessel::curation::internal::occasion {

OccasionClassificationConfig::OccasionClassificationConfig()
{
    using L = Label;
    using G = General;
    const std::pair<L, G> rows[] = {
        {L::Abstract, G::General},   {L::Animals, G::FreeTime},       {L::Baby, G::Family},
        {L::BeachVacation, G::Travel}, {L::Birthday, G::General},     {L::Camping, G::Travel},
        {L::Car, G::Travel},         {L::Children, G::Family},        {L::Christmas, G::General},
        {L::CityBreak, G::Travel},   {L::Crowd, G::General},          {L::Easter, G::General},
        {L::Food, G::General},       {L::Indoor, G::General},         {L::Instrument, G::FreeTime},
        {L::Marina, G::Travel},      {L::Mountains, G::Travel},       {L::Nature, G::Travel},
        {L::OldCivilisations, G::Travel}, {L::People, G::General},    {L::Plane, G::Travel},
        {L::Plants, G::General},     {L::Sport, G::FreeTime},         {L::Wedding, G::Family},
        {L::Winter, G::Travel}};
    for (const auto& [label, general] : rows)
        myGeneralOccasionMapping.put(label, general);
    myGenericLabels = {L::Abstract, L::Car, L::Indoor, L::People, L::Plane, L::Crowd, L::Instrument};
}

} // namespace tessel::curation::internal::occasion
