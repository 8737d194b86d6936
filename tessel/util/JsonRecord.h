#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TesselExport.h"

namespace tessel::util::internal {

// One record in the engine's JSON form: members in order, each a number,
// a boolean or a nested record. Numbers are written in the engine's number
// text form ("NaN" and "Infinity" included) and read back exactly.
// Records nest at most maxDepth deep (the outermost record counts as one):
// the reader and writer recurse, and deeper records come only from damaged
// or hostile input.
class TESSEL_EXPORT JsonRecord
{
public:
    static constexpr int maxDepth = 100;

    void addNumber(const std::string& name, const std::string& numberText);
    void addBoolean(const std::string& name, bool value);
    // Fails as an invalid argument when this record would nest deeper than maxDepth.
    void addRecord(const std::string& name, const JsonRecord& record);

    std::string toText() const;
    // Fails as an invalid argument for text that is not a record or nests
    // deeper than maxDepth.
    static JsonRecord parse(const std::string& text);

    bool has(const std::string& name) const;
    // Fail as a missing field when the member is absent, as an invalid
    // argument when it has another kind.
    double number(const std::string& name) const;
    float floatNumber(const std::string& name) const;
    bool boolean(const std::string& name) const;
    const JsonRecord& record(const std::string& name) const;

private:
    struct Member
    {
        std::string myName;
        std::string myScalar; // number text or "true"/"false"
        std::shared_ptr<JsonRecord> myRecord;
    };
    const Member& member(const std::string& name) const;

    std::vector<Member> myMembers;
    // 1 for a record without nested records.
    int myDepth = 1;
};

} // namespace tessel::util::internal
