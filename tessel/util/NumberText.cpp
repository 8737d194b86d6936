#include "util/NumberText.h"

#include <charconv>
#include <cmath>

namespace tessel::util::internal {

namespace {

// Reformats the shortest scientific form of to_chars ("d.ddde-XX").
std::string format(const char* begin, const char* end, bool nan, bool inf, bool negative, bool zero)
{
    if (nan)
        return "NaN";
    if (inf)
        return negative ? "-Infinity" : "Infinity";
    std::string sign = negative ? "-" : "";
    if (zero)
        return sign + "0.0";
    std::string digits;
    int exponent = 0;
    const char* p = begin;
    if (*p == '-')
        ++p;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.')
            digits.push_back(*p);
    if (p != end) {
        const char* e = p + 1;
        if (e != end && *e == '+')
            ++e;
        std::from_chars(e, end, exponent);
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // value = 0.d1d2d3... * 10^(exponent + 1)
    if (exponent >= -3 && exponent < 7) {
        std::string result;
        if (exponent < 0) {
            result = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else {
            const size_t intDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intDigits)
                result = digits + std::string(intDigits - digits.size(), '0') + ".0";
            else
                result = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
        return sign + result;
    }
    std::string mantissa = digits.substr(0, 1) + "." + (digits.size() > 1 ? digits.substr(1) : "0");
    return sign + mantissa + "E" + std::to_string(exponent);
}

} // namespace

std::string floatText(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return format(buffer, result.ptr, std::isnan(value), std::isinf(value), std::signbit(value), value == 0.0f);
}

std::string doubleText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return format(buffer, result.ptr, std::isnan(value), std::isinf(value), std::signbit(value), value == 0.0);
}

} // namespace tessel::util::internal
