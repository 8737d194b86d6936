#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TesselExport.h"

namespace tessel::curation {

// What a set of photos is about: a keyword with its share in whole percent.
class TESSEL_EXPORT Occasion
{
public:
    enum class OccasionSource : int32_t
    {
        Geolocation,
        ImageContent,
        GeneralImageContent
    };
    static std::string displayName(OccasionSource source);

    Occasion(std::string keyword, int32_t probability, OccasionSource source);

    const std::string& keyword() const { return myKeyword; }
    int32_t probability() const { return myProbability; }
    OccasionSource source() const { return mySource; }
    // The general occasion of the own keyword, if the keyword has one.
    std::optional<std::string> generalOccasion() const { return generalOccasionOf(myKeyword); }
    // Looks the keyword up in the process-wide keyword table.
    static std::optional<std::string> generalOccasionOf(const std::string& keyword);

    bool operator==(const Occasion& other) const = default;
    int32_t hashCode() const;
    // "Occasion(keyword=Birthday, probability=45%, source=ImageContent)".
    std::string toString() const;

private:
    std::string myKeyword;
    int32_t myProbability;
    OccasionSource mySource;
};

} // namespace tessel::curation
