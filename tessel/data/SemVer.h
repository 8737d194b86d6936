#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TesselExport.h"

namespace tessel::data {

// A version: three numbers, an optional pre-release label and optional build
// metadata, printed as "major.minor.patch-preRelease+buildMetadata".
class TESSEL_EXPORT SemVer
{
public:
    struct TESSEL_EXPORT Companion
    {
        // Fails as an invalid argument for a text that is not a version, and
        // as an invalid number format for a number beyond 2147483647.
        static SemVer parse(const std::string& text);
        // The engine's own version.
        static SemVer libraryVersion();
    };

    // Validates nothing.
    SemVer(int32_t major, int32_t minor, int32_t patch, std::optional<std::string> preRelease = std::nullopt,
           std::optional<std::string> buildMetadata = std::nullopt);

    int32_t major() const { return myMajor; }
    int32_t minor() const { return myMinor; }
    int32_t patch() const { return myPatch; }
    const std::optional<std::string>& preRelease() const { return myPreRelease; }
    const std::optional<std::string>& buildMetadata() const { return myBuildMetadata; }

    // Precedence: the numbers, then the pre-release label (none is higher,
    // labels compared as plain texts); build metadata takes no part.
    int compareTo(const SemVer& other) const;

    // All five fields equal.
    bool operator==(const SemVer& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    int32_t myMajor;
    int32_t myMinor;
    int32_t myPatch;
    std::optional<std::string> myPreRelease;
    std::optional<std::string> myBuildMetadata;
};

} // namespace tessel::data
