#include "background/data/JsonValue.h"

#include <cstdlib>

#include "base/InvalidArgument.h"

namespace tessel::background::data {

class JsonParser
{
public:
    explicit JsonParser(const std::string& text) : myText(text) {}

    JsonValue document()
    {
        JsonValue v = value();
        skip();
        if (myPos != myText.size())
            fail("trailing characters");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw tessel::internal::InvalidArgument("Malformed JSON at offset " + std::to_string(myPos) + ": " + what);
    }

    void skip()
    {
        while (myPos < myText.size() && (myText[myPos] == ' ' || myText[myPos] == '\n' || myText[myPos] == '\r'
                                         || myText[myPos] == '\t'))
            ++myPos;
    }

    bool take(char c)
    {
        skip();
        if (myPos < myText.size() && myText[myPos] == c) {
            ++myPos;
            return true;
        }
        return false;
    }

    void expect(char c)
    {
        if (!take(c))
            fail(std::string("expected '") + c + "'");
    }

    JsonValue value()
    {
        skip();
        if (myPos >= myText.size())
            fail("unexpected end");
        JsonValue v;
        const char c = myText[myPos];
        if (c == '{') {
            ++myPos;
            v.myKind = JsonValue::Kind::Object;
            if (take('}'))
                return v;
            do {
                skip();
                std::string key = string();
                expect(':');
                v.myMembers.emplace_back(std::move(key), value());
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            ++myPos;
            v.myKind = JsonValue::Kind::Array;
            if (take(']'))
                return v;
            do
                v.myElements.push_back(value());
            while (take(','));
            expect(']');
        } else if (c == '"') {
            v.myKind = JsonValue::Kind::String;
            v.myText = string();
        } else if (myText.compare(myPos, 4, "true") == 0) {
            myPos += 4;
            v.myKind = JsonValue::Kind::Boolean;
            v.myBoolean = true;
        } else if (myText.compare(myPos, 5, "false") == 0) {
            myPos += 5;
            v.myKind = JsonValue::Kind::Boolean;
        } else if (myText.compare(myPos, 4, "null") == 0) {
            myPos += 4;
        } else {
            const char* start = myText.c_str() + myPos;
            char* end = nullptr;
            v.myNumber = std::strtod(start, &end);
            if (end == start)
                fail("expected a value");
            myPos += size_t(end - start);
            v.myKind = JsonValue::Kind::Number;
        }
        return v;
    }

    std::string string()
    {
        if (myPos >= myText.size() || myText[myPos] != '"')
            fail("expected a string");
        ++myPos;
        std::string out;
        while (myPos < myText.size() && myText[myPos] != '"') {
            char c = myText[myPos++];
            if (c == '\\') {
                if (myPos >= myText.size())
                    fail("unexpected end");
                const char e = myText[myPos++];
                switch (e) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case 'r': c = '\r'; break;
                case 'b': c = '\b'; break;
                case 'f': c = '\f'; break;
                case 'u': {
                    if (myPos + 4 > myText.size())
                        fail("bad escape");
                    const unsigned code = unsigned(std::strtoul(myText.substr(myPos, 4).c_str(), nullptr, 16));
                    myPos += 4;
                    if (code < 0x80) {
                        out += char(code);
                    } else if (code < 0x800) {
                        out += char(0xC0 | (code >> 6));
                        out += char(0x80 | (code & 0x3F));
                    } else {
                        out += char(0xE0 | (code >> 12));
                        out += char(0x80 | ((code >> 6) & 0x3F));
                        out += char(0x80 | (code & 0x3F));
                    }
                    continue;
                }
                default: c = e;
                }
            }
            out += c;
        }
        if (myPos >= myText.size())
            fail("unterminated string");
        ++myPos;
        return out;
    }

    const std::string& myText;
    size_t myPos = 0;
};

JsonValue JsonValue::parse(const std::string& text)
{
    return JsonParser(text).document();
}

JsonValue JsonValue::makeNumber(double v)
{
    JsonValue j;
    j.myKind = Kind::Number;
    j.myNumber = v;
    return j;
}

JsonValue JsonValue::makeString(std::string v)
{
    JsonValue j;
    j.myKind = Kind::String;
    j.myText = std::move(v);
    return j;
}

std::string jsonQuote(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

} // namespace tessel::background::data
