#include "data/SemVer.h"

#include <cctype>

#include "base/InvalidArgument.h"
#include "base/InvalidNumberFormat.h"
#include "util/Hashing.h"
#include "util/Text.h"

namespace tessel::data {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLabelCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '.' || c == '-';
}

// Reads a run of digits at position; empty when there is none.
std::string digitsAt(const std::string& text, size_t& position)
{
    const size_t start = position;
    while (position < text.size() && isDigit(text[position]))
        ++position;
    return text.substr(start, position - start);
}

// Reads a run of label characters up to a stop character or the end.
std::string labelAt(const std::string& text, size_t& position)
{
    const size_t start = position;
    while (position < text.size() && isLabelCharacter(text[position]))
        ++position;
    return text.substr(start, position - start);
}

int32_t toNumber(const std::string& digits)
{
    int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > 2147483647LL)
            throw internal::InvalidNumberFormat();
    }
    return static_cast<int32_t>(value);
}

} // namespace

SemVer::SemVer(int32_t major, int32_t minor, int32_t patch, std::optional<std::string> preRelease,
               std::optional<std::string> buildMetadata)
    : myMajor(major), myMinor(minor), myPatch(patch), myPreRelease(std::move(preRelease)),
      myBuildMetadata(std::move(buildMetadata))
{
}

SemVer SemVer::Companion::parse(const std::string& text)
{
    // ^(\d+)\.(\d+)\.(\d+)(?:-([A-Za-z0-9.-]+))?(?:\+([A-Za-z0-9.-]+))?$ over the whole text
    const auto invalid = [&text] { return internal::InvalidArgument("Invalid SemVer format: " + text); };
    size_t position = 0;
    std::string numbers[3];
    for (int i = 0; i < 3; ++i) {
        numbers[i] = digitsAt(text, position);
        if (numbers[i].empty())
            throw invalid();
        if (i < 2) {
            if (position >= text.size() || text[position] != '.')
                throw invalid();
            ++position;
        }
    }
    std::optional<std::string> preRelease;
    std::optional<std::string> buildMetadata;
    if (position < text.size() && text[position] == '-') {
        ++position;
        preRelease = labelAt(text, position);
        if (preRelease->empty())
            throw invalid();
    }
    if (position < text.size() && text[position] == '+') {
        ++position;
        buildMetadata = labelAt(text, position);
        if (buildMetadata->empty())
            throw invalid();
    }
    if (position != text.size())
        throw invalid();
    return SemVer(toNumber(numbers[0]), toNumber(numbers[1]), toNumber(numbers[2]), preRelease, buildMetadata);
}

SemVer SemVer::Companion::libraryVersion()
{
    return parse("3.6.2");
}

int SemVer::compareTo(const SemVer& other) const
{
    if (myMajor != other.myMajor)
        return myMajor < other.myMajor ? -1 : 1;
    if (myMinor != other.myMinor)
        return myMinor < other.myMinor ? -1 : 1;
    if (myPatch != other.myPatch)
        return myPatch < other.myPatch ? -1 : 1;
    if (!myPreRelease && !other.myPreRelease)
        return 0;
    if (!myPreRelease)
        return 1;
    if (!other.myPreRelease)
        return -1;
    return util::internal::compareUtf16(*myPreRelease, *other.myPreRelease);
}

bool SemVer::operator==(const SemVer& other) const
{
    return myMajor == other.myMajor && myMinor == other.myMinor && myPatch == other.myPatch
        && myPreRelease == other.myPreRelease && myBuildMetadata == other.myBuildMetadata;
}

int32_t SemVer::hashCode() const
{
    using util::internal::combine;
    using util::internal::hashText;
    const int32_t numbers = combine(combine(combine(myMajor, myMinor), myPatch), 0);
    const uint32_t pre = static_cast<uint32_t>(myPreRelease ? hashText(*myPreRelease) : 0);
    const uint32_t build = static_cast<uint32_t>(myBuildMetadata ? hashText(*myBuildMetadata) : 0);
    return static_cast<int32_t>(static_cast<uint32_t>(numbers) + pre + build);
}

std::string SemVer::toString() const
{
    std::string text = std::to_string(myMajor) + "." + std::to_string(myMinor) + "." + std::to_string(myPatch);
    if (myPreRelease)
        text += "-" + *myPreRelease;
    if (myBuildMetadata)
        text += "+" + *myBuildMetadata;
    return text;
}

} // namespace tessel::data
