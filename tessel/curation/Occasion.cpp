#include "curation/Occasion.h"

#include <unordered_map>

#include "curation/internal/occasion/OccasionClassificationConfig.h"
#include "util/Hashing.h"

namespace tessel::curation {

namespace {

using internal::occasion::OccasionClassificationConfig;
using internal::occasion::RevisedCategories;
using tessel::data::GeneralOccasionVector;

const std::unordered_map<std::string, std::string>& keywordToGeneralOccasion()
{
    // Built once, on first use, and never changed; safe under concurrent first use.
    static const std::unordered_map<std::string, std::string> table = [] {
        std::unordered_map<std::string, std::string> result;
        const OccasionClassificationConfig config;
        for (const auto& [label, general] : config.generalOccasionMapping())
            result[RevisedCategories::displayName(label)] = GeneralOccasionVector::label(general);
        for (const auto general : GeneralOccasionVector::labels())
            result[GeneralOccasionVector::label(general)] = GeneralOccasionVector::label(general);
        return result;
    }();
    return table;
}

} // namespace

std::string Occasion::displayName(OccasionSource source)
{
    switch (source) {
    case OccasionSource::Geolocation:
        return "Geolocation";
    case OccasionSource::ImageContent:
        return "ImageContent";
    case OccasionSource::GeneralImageContent:
        return "GeneralImageContent";
    }
    return {};
}

Occasion::Occasion(std::string keyword, int32_t probability, OccasionSource source)
    : myKeyword(std::move(keyword)), myProbability(probability), mySource(source)
{
    keywordToGeneralOccasion();
}

std::optional<std::string> Occasion::generalOccasionOf(const std::string& keyword)
{
    const auto& table = keywordToGeneralOccasion();
    const auto found = table.find(keyword);
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

int32_t Occasion::hashCode() const
{
    using namespace util::internal;
    return combine(combine(hashText(myKeyword), myProbability), hashText(displayName(mySource)));
}

std::string Occasion::toString() const
{
    return "Occasion(keyword=" + myKeyword + ", probability=" + std::to_string(myProbability)
        + "%, source=" + displayName(mySource) + ")";
}

} // namespace tessel::curation
