#include "util/JsonRecord.h"

#include <cctype>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/InvalidArgument.h"
#include "base/MissingField.h"

namespace tessel::util::internal {

namespace {

// Locale-independent, exact for the shortest forms the writer produces.
template <typename T>
T parsed(const std::string& name, const std::string& text)
{
    T value{};
    const char* begin = text.data();
    if (!text.empty() && text[0] == '+')
        ++begin;
    const auto result = std::from_chars(begin, text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw tessel::internal::InvalidArgument("Field '" + name + "' is not a number");
    return value;
}

class Reader
{
public:
    explicit Reader(const std::string& text) : myText(text) {}

    void skipBlanks()
    {
        while (myPosition < myText.size() && std::isspace(static_cast<unsigned char>(myText[myPosition])))
            ++myPosition;
    }

    bool take(char c)
    {
        skipBlanks();
        if (myPosition < myText.size() && myText[myPosition] == c) {
            ++myPosition;
            return true;
        }
        return false;
    }

    [[noreturn]] void fail() const
    {
        throw tessel::internal::InvalidArgument("Malformed record at offset " + std::to_string(myPosition));
    }

    [[noreturn]] void failTooDeep() const
    {
        throw tessel::internal::InvalidArgument("Records nested deeper than " + std::to_string(JsonRecord::maxDepth)
                                                + " levels at offset " + std::to_string(myPosition));
    }

    std::string name()
    {
        if (!take('"'))
            fail();
        const size_t start = myPosition;
        while (myPosition < myText.size() && myText[myPosition] != '"')
            ++myPosition;
        if (myPosition >= myText.size())
            fail();
        return myText.substr(start, myPosition++ - start);
    }

    std::string scalar()
    {
        skipBlanks();
        const size_t start = myPosition;
        while (myPosition < myText.size()
               && (std::isalnum(static_cast<unsigned char>(myText[myPosition])) || myText[myPosition] == '.'
                   || myText[myPosition] == '-' || myText[myPosition] == '+'))
            ++myPosition;
        if (start == myPosition)
            fail();
        return myText.substr(start, myPosition - start);
    }

    bool atEnd()
    {
        skipBlanks();
        return myPosition == myText.size();
    }

    bool peek(char c)
    {
        skipBlanks();
        return myPosition < myText.size() && myText[myPosition] == c;
    }

private:
    const std::string& myText;
    size_t myPosition = 0;
};

JsonRecord readRecord(Reader& reader, int depth)
{
    JsonRecord record;
    if (!reader.take('{'))
        reader.fail();
    if (depth > JsonRecord::maxDepth)
        reader.failTooDeep();
    if (reader.take('}'))
        return record;
    do {
        const std::string name = reader.name();
        if (!reader.take(':'))
            reader.fail();
        if (reader.peek('{')) {
            record.addRecord(name, readRecord(reader, depth + 1));
        } else {
            const std::string scalar = reader.scalar();
            if (scalar == "true" || scalar == "false")
                record.addBoolean(name, scalar == "true");
            else
                record.addNumber(name, scalar);
        }
    } while (reader.take(','));
    if (!reader.take('}'))
        reader.fail();
    return record;
}

} // namespace

void JsonRecord::addNumber(const std::string& name, const std::string& numberText)
{
    myMembers.push_back(Member{name, numberText, nullptr});
}

void JsonRecord::addBoolean(const std::string& name, bool value)
{
    myMembers.push_back(Member{name, value ? "true" : "false", nullptr});
}

void JsonRecord::addRecord(const std::string& name, const JsonRecord& record)
{
    if (record.myDepth + 1 > maxDepth)
        throw tessel::internal::InvalidArgument("Records nested deeper than " + std::to_string(maxDepth) + " levels");
    myDepth = std::max(myDepth, record.myDepth + 1);
    myMembers.push_back(Member{name, {}, std::make_shared<JsonRecord>(record)});
}

std::string JsonRecord::toText() const
{
    std::string text = "{";
    for (size_t i = 0; i < myMembers.size(); ++i) {
        if (i > 0)
            text += ",";
        text += "\"" + myMembers[i].myName + "\":";
        text += myMembers[i].myRecord ? myMembers[i].myRecord->toText() : myMembers[i].myScalar;
    }
    return text + "}";
}

JsonRecord JsonRecord::parse(const std::string& text)
{
    Reader reader(text);
    JsonRecord record = readRecord(reader, 1);
    if (!reader.atEnd())
        reader.fail();
    return record;
}

bool JsonRecord::has(const std::string& name) const
{
    for (const Member& m : myMembers)
        if (m.myName == name)
            return true;
    return false;
}

const JsonRecord::Member& JsonRecord::member(const std::string& name) const
{
    for (const Member& m : myMembers)
        if (m.myName == name)
            return m;
    throw tessel::internal::MissingField("Field '" + name + "' is required, but it was missing");
}

double JsonRecord::number(const std::string& name) const
{
    const Member& m = member(name);
    if (m.myRecord || m.myScalar == "true" || m.myScalar == "false")
        throw tessel::internal::InvalidArgument("Field '" + name + "' is not a number");
    if (m.myScalar == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (m.myScalar == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (m.myScalar == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    return parsed<double>(name, m.myScalar);
}

float JsonRecord::floatNumber(const std::string& name) const
{
    const Member& m = member(name);
    if (m.myScalar == "NaN" || m.myScalar == "Infinity" || m.myScalar == "-Infinity")
        return static_cast<float>(number(name));
    if (m.myRecord || m.myScalar == "true" || m.myScalar == "false")
        throw tessel::internal::InvalidArgument("Field '" + name + "' is not a number");
    return parsed<float>(name, m.myScalar);
}

bool JsonRecord::boolean(const std::string& name) const
{
    const Member& m = member(name);
    if (m.myScalar != "true" && m.myScalar != "false")
        throw tessel::internal::InvalidArgument("Field '" + name + "' is not a boolean");
    return m.myScalar == "true";
}

const JsonRecord& JsonRecord::record(const std::string& name) const
{
    const Member& m = member(name);
    if (!m.myRecord)
        throw tessel::internal::InvalidArgument("Field '" + name + "' is not a record");
    return *m.myRecord;
}

} // namespace tessel::util::internal
