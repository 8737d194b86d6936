#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TesselExport.h"

namespace tessel::background::data {

// A parsed JSON value: enough of JSON for the colour table (objects keep
// their member order).
class TESSEL_EXPORT JsonValue
{
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    // Fails as an invalid argument for text that is not one JSON value.
    static JsonValue parse(const std::string& text);

    Kind kind() const { return myKind; }
    bool boolean() const { return myBoolean; }
    double number() const { return myNumber; }
    const std::string& text() const { return myText; }
    const std::vector<JsonValue>& elements() const { return myElements; }
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return myMembers; }

    static JsonValue makeNumber(double v);
    static JsonValue makeString(std::string v);

private:
    friend class JsonParser;
    Kind myKind = Kind::Null;
    bool myBoolean = false;
    double myNumber = 0;
    std::string myText;
    std::vector<JsonValue> myElements;
    std::vector<std::pair<std::string, JsonValue>> myMembers;
};

// A JSON string literal of the text.
TESSEL_EXPORT std::string jsonQuote(const std::string& text);

} // namespace tessel::background::data
