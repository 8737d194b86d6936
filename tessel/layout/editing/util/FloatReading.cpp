#include "layout/editing/util/FloatReading.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/InvalidNumberFormat.h"

namespace tessel::layout::composition::internal::util {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

[[noreturn]] void fail(std::string_view text)
{
    throw tessel::internal::InvalidNumberFormat("For input string: \"" + std::string(text) + "\"");
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

size_t svgNumberLength(std::string_view text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        size_t fraction = 0;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        size_t exponentDigits = 0;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            ++exponentDigits;
        }
        if (exponentDigits > 0)
            i = j;
    }
    return i;
}

float readFloat(std::string_view original)
{
    std::string_view text = trimmed(original);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "NaN")
        return std::numeric_limits<float>::quiet_NaN();
    if (body == "Infinity")
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    if (body.empty() || svgNumberLength(body) != body.size() || body.front() == '+' || body.front() == '-')
        fail(original);
    // from_chars reads neither a leading "+" nor a leading "."; the sign is
    // applied afterwards and a bare fraction gets its zero.
    std::string buffer;
    if (body.front() == '.') {
        buffer = "0" + std::string(body);
        body = buffer;
    }
    float value = 0.0f;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large gives infinity and too small zero, as the written form would.
        const double wide = std::strtod(std::string(body).c_str(), nullptr);
        value = static_cast<float>(wide);
    } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
        fail(original);
    }
    return negative ? -value : value;
}

int32_t readInt(std::string_view text)
{
    std::string_view body = text;
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
        if (!body.empty() && body.front() == '-')
            fail(text);
    }
    if (body.empty() || (body.size() == 1 && body.front() == '-'))
        fail(text);
    int32_t value = 0;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    if (result.ec != std::errc() || result.ptr != body.data() + body.size())
        fail(text);
    return value;
}

} // namespace tessel::layout::composition::internal::util
