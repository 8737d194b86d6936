#include "util/Text.h"

#include <algorithm>

namespace tessel::util::internal {

namespace {

// Decodes the code points of a UTF-8 text; malformed sequences give U+FFFD.
std::vector<char32_t> codePoints(std::string_view utf8)
{
    std::vector<char32_t> result;
    result.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            result.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1; cp = lead & 0x1F; minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2; cp = lead & 0x0F; minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3; cp = lead & 0x07; minimum = 0x10000;
        } else {
            result.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool good = i + static_cast<size_t>(extra) < utf8.size();
        for (int k = 1; good && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                good = false;
            else
                cp = (cp << 6) | (next & 0x3F);
        }
        if (!good || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            result.push_back(0xFFFD);
            ++i;
            continue;
        }
        result.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return result;
}

bool isWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

} // namespace

std::u16string toUtf16(std::string_view utf8)
{
    std::u16string result;
    result.reserve(utf8.size());
    for (char32_t cp : codePoints(utf8)) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(cp));
        }
    }
    return result;
}

std::string wellFormedUtf8(std::string_view utf8)
{
    std::string result;
    result.reserve(utf8.size());
    for (char32_t cp : codePoints(utf8)) {
        if (cp < 0x80) {
            result.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return result;
}

int compareUtf16(std::string_view a, std::string_view b)
{
    // Below U+E000 the UTF-8 byte order is the UTF-16 code unit order; only
    // texts with bytes from 0xEE on need the conversion.
    const auto plain = [](std::string_view text) {
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0xEE)
                return false;
        return true;
    };
    if (plain(a) && plain(b)) {
        const int order = a.compare(b);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    const std::u16string ua = toUtf16(a);
    const std::u16string ub = toUtf16(b);
    return ua.compare(ub) < 0 ? -1 : (ua == ub ? 0 : 1);
}

bool isBlank(std::string_view utf8)
{
    // ASCII text, identifiers above all, needs no decoding.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::all_of(utf8.begin(), utf8.end(),
                           [](char c) { return isWhiteSpace(static_cast<char32_t>(static_cast<unsigned char>(c))); });
    const std::vector<char32_t> points = codePoints(utf8);
    return std::all_of(points.begin(), points.end(), isWhiteSpace);
}

std::string joinList(const std::vector<std::string>& elements)
{
    std::string result = "[";
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            result += ", ";
        result += elements[i];
    }
    result += "]";
    return result;
}

} // namespace tessel::util::internal
