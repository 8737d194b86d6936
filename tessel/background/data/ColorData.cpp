#include "background/data/ColorData.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "background/data/JsonValue.h"
#include "base/InvalidArgument.h"
#include "base/MissingField.h"
#include "util/Hashing.h"
#include "util/NumberText.h"
#include "util/Truncate.h"

namespace tessel::background::data {

using util::internal::combine;
using util::internal::floatText;
using util::internal::hashFloat;

namespace {

bool sameFloat(float a, float b)
{
    return std::isnan(a) ? std::isnan(b) : std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

const char* const keys[] = {"background", "colors", "max_perc", "mode", "lightness", "saturation", "hue"};

} // namespace

bool ColorData::operator==(const ColorData& other) const
{
    return myDesignElementId == other.myDesignElementId && myColors == other.myColors
           && sameFloat(myMaxPercentage, other.myMaxPercentage) && myMode == other.myMode
           && sameFloat(myLightness, other.myLightness) && sameFloat(mySaturation, other.mySaturation)
           && sameFloat(myHue, other.myHue);
}

int32_t ColorData::hashCode() const
{
    int32_t h = myDesignElementId;
    h = combine(h, util::internal::hashList(myColors, [](int32_t v) { return v; }));
    h = combine(h, hashFloat(myMaxPercentage));
    h = combine(h, util::internal::hashText(myMode));
    h = combine(h, hashFloat(myLightness));
    h = combine(h, hashFloat(mySaturation));
    return combine(h, hashFloat(myHue));
}

std::string ColorData::toString() const
{
    std::string list = "[";
    for (size_t i = 0; i < myColors.size(); ++i)
        list += (i ? ", " : "") + std::to_string(myColors[i]);
    list += "]";
    return "ColorData(designElementId=" + std::to_string(myDesignElementId) + ", colors=" + list
           + ", maxPercentage=" + floatText(myMaxPercentage) + ", mode=" + myMode + ", lightness="
           + floatText(myLightness) + ", saturation=" + floatText(mySaturation) + ", hue=" + floatText(myHue) + ")";
}

std::string ColorDataSerializer::encode(const ColorData& d) const
{
    std::string list = "[";
    for (size_t i = 0; i < d.colors().size(); ++i)
        list += (i ? "," : "") + std::to_string(d.colors()[i]);
    list += "]";
    return "{\"background\":" + std::to_string(d.designElementId()) + ",\"colors\":" + list
           + ",\"max_perc\":" + floatText(d.maxPercentage()) + ",\"mode\":" + jsonQuote(d.mode())
           + ",\"lightness\":" + floatText(d.lightness()) + ",\"saturation\":" + floatText(d.saturation())
           + ",\"hue\":" + floatText(d.hue()) + "}";
}

ColorData ColorDataSerializer::decode(const std::string& json) const
{
    using tessel::internal::InvalidArgument;
    const JsonValue v = JsonValue::parse(json);
    if (v.kind() != JsonValue::Kind::Object)
        throw InvalidArgument("Expected a JSON object for " + std::string(serialName));
    std::map<std::string, const JsonValue*> found;
    for (const auto& [key, value] : v.members()) {
        bool known = false;
        for (const char* k : keys)
            known = known || key == k;
        if (!known)
            throw InvalidArgument("Encountered an unknown key '" + key + "' in " + serialName);
        found[key] = &value;
    }
    std::string missing;
    for (const char* k : keys)
        if (!found.count(k))
            missing += std::string(missing.empty() ? "" : ", ") + "'" + k + "'";
    if (!missing.empty())
        throw tessel::internal::MissingField("Fields [" + missing + "] are required for type with serial name '"
                                             + serialName + "', but they were missing");
    const auto number = [&](const char* k) {
        if (found[k]->kind() != JsonValue::Kind::Number)
            throw InvalidArgument(std::string("Expected a number for '") + k + "'");
        return found[k]->number();
    };
    std::vector<int32_t> colors;
    if (found["colors"]->kind() != JsonValue::Kind::Array)
        throw InvalidArgument("Expected a list for 'colors'");
    for (const JsonValue& e : found["colors"]->elements()) {
        if (e.kind() != JsonValue::Kind::Number || e.number() != std::floor(e.number()))
            throw InvalidArgument("Expected whole numbers in 'colors'");
        colors.push_back(util::internal::truncateToInt32(e.number()));
    }
    if (found["mode"]->kind() != JsonValue::Kind::String)
        throw InvalidArgument("Expected a text for 'mode'");
    const double id = number("background");
    if (id != std::floor(id))
        throw InvalidArgument("Expected a whole number for 'background'");
    return ColorData(util::internal::truncateToInt32(id), colors, float(number("max_perc")), found["mode"]->text(), float(number("lightness")),
                     float(number("saturation")), float(number("hue")));
}

std::vector<ColorData> readColorTable(const std::string& json)
{
    const JsonValue document = JsonValue::parse(json);
    std::vector<ColorData> table;
    for (const JsonValue& object : document.elements()) {
        int32_t id = 0;
        std::vector<int32_t> colors;
        std::string mode;
        float values[4] = {0, 0, 0, 0};
        for (const auto& [key, value] : object.members()) {
            if (key == "background" && value.kind() == JsonValue::Kind::String) {
                errno = 0;
                char* end = nullptr;
                const long long n = std::strtoll(value.text().c_str(), &end, 10);
                const bool whole = !value.text().empty() && end && *end == '\0' && errno == 0;
                id = whole && n >= INT32_MIN && n <= INT32_MAX ? int32_t(n) : 0;
            } else if (key == "colors") {
                for (const JsonValue& e : value.elements())
                    colors.push_back(util::internal::truncateToInt32(e.number()));
            } else if (key == "mode") {
                mode = value.text();
            } else if (key == "max_perc") {
                values[0] = float(value.number());
            } else if (key == "lightness") {
                values[1] = float(value.number());
            } else if (key == "saturation") {
                values[2] = float(value.number());
            } else if (key == "hue") {
                values[3] = float(value.number());
            }
        }
        table.emplace_back(id, colors, values[0], mode, values[1], values[2], values[3]);
    }
    return table;
}

} // namespace tessel::background::data
