#include "layout/editing/svg/SVGPathParser.h"

#include "base/IndexOutOfRange.h"
#include "base/InvalidArgument.h"
#include "base/InvalidNumberFormat.h"
#include "layout/editing/svg/SVGPathBuilder.h"
#include "layout/editing/svg/SVGTextScanner.h"
#include "layout/editing/util/FloatReading.h"

namespace tessel::layout::composition::svg {

using namespace internal::util;

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Walks the command text token by token: single letters and numbers; any
// other character only separates tokens.
class Tokens
{
public:
    explicit Tokens(std::string_view text) : myText(text) {}

    bool atEnd()
    {
        skipSeparators();
        return myPos >= myText.size();
    }

    // The token in command position: a letter, or the number left over.
    std::string_view command()
    {
        skipSeparators();
        if (isLetter(myText[myPos]))
            return myText.substr(myPos++, 1);
        return take(svgNumberLength(myText.substr(myPos)));
    }

    float number(char command)
    {
        const std::string_view token = parameter(command);
        return readFloat(token);
    }

    bool flag(char command)
    {
        const std::string_view token = parameter(command);
        return readInt(token) == 1;
    }

private:
    std::string_view parameter(char command)
    {
        if (atEnd())
            throw tessel::internal::IndexOutOfRange("The path data ends inside the parameters of command " +
                                                    std::string(1, command) + ".");
        const std::string_view rest = myText.substr(myPos);
        for (std::string_view word : {"NaN", "Infinity", "-Infinity"})
            if (rest.substr(0, word.size()) == word)
                return take(word.size());
        if (isLetter(rest.front()))
            return take(1);
        return take(svgNumberLength(rest));
    }

    std::string_view take(size_t length)
    {
        const std::string_view token = myText.substr(myPos, length);
        myPos += length;
        return token;
    }

    void skipSeparators()
    {
        while (myPos < myText.size() && !isLetter(myText[myPos]) && svgNumberLength(myText.substr(myPos)) == 0 &&
               myText.substr(myPos, 9) != "-Infinity")
            ++myPos;
    }

    std::string_view myText;
    size_t myPos = 0;
};

} // namespace

SVGPath SVGPathParser::parse(std::string_view text) const
{
    const auto element = SVGTextScanner::pathElement(text);
    if (!element)
        throw tessel::internal::InvalidArgument("Invalid SVG: Missing <path> tag or fill attribute.");
    Tokens tokens(element->first);
    SVGPathBuilder builder;
    while (!tokens.atEnd()) {
        const std::string_view token = tokens.command();
        const char c = token.size() == 1 ? token.front() : '\0';
        switch (c) {
        case 'M': {
            const float x = tokens.number(c);
            builder.moveTo(x, tokens.number(c));
            break;
        }
        case 'L': {
            const float x = tokens.number(c);
            builder.lineTo(x, tokens.number(c));
            break;
        }
        case 'H':
            builder.horizontalLineTo(tokens.number(c));
            break;
        case 'V':
            builder.verticalLineTo(tokens.number(c));
            break;
        case 'C': {
            float v[6];
            for (float& value : v)
                value = tokens.number(c);
            builder.cubicBezierTo(v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        }
        case 'S': {
            float v[4];
            for (float& value : v)
                value = tokens.number(c);
            builder.smoothCubicBezierTo(v[0], v[1], v[2], v[3]);
            break;
        }
        case 'Q': {
            float v[4];
            for (float& value : v)
                value = tokens.number(c);
            builder.quadraticBezierTo(v[0], v[1], v[2], v[3]);
            break;
        }
        case 'T': {
            const float x = tokens.number(c);
            builder.smoothQuadraticBezierTo(x, tokens.number(c));
            break;
        }
        case 'A': {
            const float rx = tokens.number(c);
            const float ry = tokens.number(c);
            const float rotation = tokens.number(c);
            const bool largeArc = tokens.flag(c);
            const bool sweep = tokens.flag(c);
            const float x = tokens.number(c);
            builder.ellipticalArc(rx, ry, rotation, largeArc, sweep, x, tokens.number(c));
            break;
        }
        case 'Z':
            builder.closePath();
            break;
        default:
            throw tessel::internal::InvalidArgument("Unknown command: " + std::string(token));
        }
    }
    builder.setFill(std::string(element->second));
    return builder.build();
}

} // namespace tessel::layout::composition::svg
