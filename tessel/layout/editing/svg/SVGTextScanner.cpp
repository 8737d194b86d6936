#include "layout/editing/svg/SVGTextScanner.h"

#include <array>

namespace tessel::layout::composition::svg {

namespace {

constexpr size_t npos = std::string_view::npos;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithAt(std::string_view text, size_t at, std::string_view word)
{
    return at <= text.size() && text.substr(at, word.size()) == word;
}

bool startsWithAtIgnoringCase(std::string_view text, size_t at, std::string_view word)
{
    if (at > text.size() || text.size() - at < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != lower(word[i]))
            return false;
    return true;
}

size_t findIgnoringCase(std::string_view text, std::string_view word, size_t from)
{
    if (word.empty())
        return from;
    const char first = lower(word[0]);
    for (size_t i = from; i + word.size() <= text.size(); ++i)
        if (lower(text[i]) == first && startsWithAtIgnoringCase(text, i, word))
            return i;
    return npos;
}

// A quoted value of at least one character starting after the opening quote
// at `from`; returns the position of the closing quote, or npos.
size_t closingQuote(std::string_view text, size_t from)
{
    const size_t end = text.find('"', from);
    if (end == npos || end == from)
        return npos;
    return end;
}

// The first "/>" at or after `from` that is reached without crossing a line break.
bool selfCloseOnLine(std::string_view text, size_t from)
{
    for (size_t i = from; i + 1 < text.size(); ++i) {
        if (isLineBreak(text[i]))
            return false;
        if (text[i] == '/' && text[i + 1] == '>')
            return true;
    }
    return false;
}

} // namespace

std::optional<SVGTextScanner::Pair> SVGTextScanner::pathElement(std::string_view text)
{
    for (size_t start = text.find("<path"); start != npos; start = text.find("<path", start + 1)) {
        size_t i = start + 5;
        if (i >= text.size() || !isSpace(text[i]))
            continue;
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (!startsWithAt(text, i, "d=\""))
            continue;
        const size_t dStart = i + 3;
        const size_t dEnd = closingQuote(text, dStart);
        if (dEnd == npos)
            continue;
        // A fill attribute follows after at least one blank, with no ">" before it.
        size_t j = dEnd + 1;
        if (j >= text.size() || !isSpace(text[j]))
            continue;
        for (; j < text.size() && text[j] != '>'; ++j) {
            if (!isSpace(text[j - 1]) || !startsWithAt(text, j, "fill=\""))
                continue;
            const size_t fillStart = j + 6;
            const size_t fillEnd = closingQuote(text, fillStart);
            if (fillEnd == npos || !selfCloseOnLine(text, fillEnd + 1))
                continue;
            return Pair(text.substr(dStart, dEnd - dStart), text.substr(fillStart, fillEnd - fillStart));
        }
    }
    return std::nullopt;
}

std::optional<SVGTextScanner::Pair> SVGTextScanner::maskTypeElement(std::string_view text)
{
    for (size_t start = text.find("<maskType"); start != npos; start = text.find("<maskType", start + 1)) {
        size_t i = start + 9;
        if (i >= text.size() || !isSpace(text[i]))
            continue;
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (!startsWithAt(text, i, "type=\""))
            continue;
        const size_t typeStart = i + 6;
        const size_t typeEnd = closingQuote(text, typeStart);
        if (typeEnd == npos)
            continue;
        for (size_t j = typeEnd + 1; j < text.size() && !isLineBreak(text[j]); ++j) {
            if (!startsWithAt(text, j, "d=\""))
                continue;
            const size_t dStart = j + 3;
            const size_t dEnd = closingQuote(text, dStart);
            if (dEnd == npos || !selfCloseOnLine(text, dEnd + 1))
                continue;
            return Pair(text.substr(typeStart, typeEnd - typeStart), text.substr(dStart, dEnd - dStart));
        }
    }
    return std::nullopt;
}

std::optional<SVGTextScanner::Pair> SVGTextScanner::rootSize(std::string_view text)
{
    auto attributeAt = [&](size_t at, std::string_view name) {
        return (at == 0 || !isWordChar(text[at - 1])) && startsWithAt(text, at, name);
    };
    for (size_t start = text.find("<svg"); start != npos; start = text.find("<svg", start + 1)) {
        const size_t tagEnd = std::min(text.find('>', start + 4), text.size());
        // The last width attribute of the tag that a height attribute follows wins.
        for (size_t w = tagEnd; w-- > start + 4;) {
            if (!attributeAt(w, "width=\""))
                continue;
            const size_t wStart = w + 7;
            const size_t wEnd = closingQuote(text, wStart);
            if (wEnd == npos)
                continue;
            const size_t heightTagEnd = std::min(text.find('>', wEnd + 1), text.size());
            for (size_t h = heightTagEnd; h-- > wEnd + 1;) {
                if (!attributeAt(h, "height=\""))
                    continue;
                const size_t hStart = h + 8;
                const size_t hEnd = closingQuote(text, hStart);
                if (hEnd == npos)
                    continue;
                return Pair(text.substr(wStart, wEnd - wStart), text.substr(hStart, hEnd - hStart));
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> SVGTextScanner::transformationData(std::string_view text)
{
    for (size_t start = text.find("<transformation"); start != npos;
         start = text.find("<transformation", start + 1)) {
        size_t i = start + 15;
        if (i >= text.size() || !isSpace(text[i]))
            continue;
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (!startsWithAt(text, i, "d=\""))
            continue;
        const size_t dStart = i + 3;
        const size_t dEnd = closingQuote(text, dStart);
        if (dEnd == npos)
            continue;
        bool closed = false;
        for (size_t j = dEnd + 1; j < text.size() && !isLineBreak(text[j]); ++j)
            if (text[j] == '>') {
                closed = true;
                break;
            }
        if (closed)
            return text.substr(dStart, dEnd - dStart);
    }
    return std::nullopt;
}

std::string SVGTextScanner::withoutMetadata(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    size_t copied = 0;
    size_t from = 0;
    while (true) {
        const size_t open = findIgnoringCase(text, "<metadata>", from);
        if (open == npos)
            break;
        const size_t close = findIgnoringCase(text, "</metadata>", open + 10);
        if (close == npos)
            break;
        result.append(text.substr(copied, open - copied));
        copied = close + 11;
        from = copied;
    }
    result.append(text.substr(copied));
    return result;
}

std::vector<std::string_view> SVGTextScanner::shapeElements(std::string_view text)
{
    static constexpr std::array<std::string_view, 5> names = {"path", "circle", "rect", "polygon", "line"};
    // Where the search for a closing tag of each name last failed: a search
    // from a later position fails as well, which keeps the scan linear.
    std::array<size_t, 5> noCloseFrom;
    noCloseFrom.fill(npos);
    std::vector<std::string_view> elements;
    size_t i = text.find('<');
    while (i != npos && i < text.size()) {
        size_t nameIndex = names.size();
        for (size_t n = 0; n < names.size(); ++n)
            if (startsWithAtIgnoringCase(text, i + 1, names[n])) {
                nameIndex = n;
                break;
            }
        if (nameIndex == names.size()) {
            i = text.find('<', i + 1);
            continue;
        }
        const std::string_view name = names[nameIndex];
        const size_t gt = text.find('>', i + 1 + name.size());
        if (gt == npos)
            break;
        size_t end = npos;
        // A self-closing tag is a whole element; matching it against a later
        // closing tag of the same name would swallow the elements between.
        if (text[gt - 1] == '/' && gt - 1 >= i + 1 + name.size()) {
            end = gt + 1;
        } else if (noCloseFrom[nameIndex] == npos || gt + 1 < noCloseFrom[nameIndex]) {
            // An element with content, up to the nearest closing tag of its name.
            const std::string closing = "</" + std::string(name) + ">";
            const size_t close = findIgnoringCase(text, closing, gt + 1);
            if (close != npos)
                end = close + closing.size();
            else
                noCloseFrom[nameIndex] = gt + 1;
        }
        if (end == npos) {
            i = text.find('<', i + 1);
            continue;
        }
        elements.push_back(text.substr(i, end - i));
        i = text.find('<', end);
    }
    return elements;
}

} // namespace tessel::layout::composition::svg
