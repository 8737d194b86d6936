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
class TESSEL_EXPORT JsonRecord
{
public:
    void addNumber(const std::string& name, const std::string& numberText);
    void addBoolean(const std::string& name, bool value);
    void addRecord(const std::string& name, const JsonRecord& record);

    std::string toText() const;
    // Fails as an invalid argument for text that is not a record.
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
};

} // namespace tessel::util::internal
