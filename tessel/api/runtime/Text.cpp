#include "api/runtime/Text.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/NullReference.h"

namespace tessel::api {

namespace {

constexpr char16_t replacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC0 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    return 0;
}

// Decodes one sequence at `at`; returns the code point, or -1 with `next` set
// to where decoding goes on.
int32_t decodeOne(std::string_view bytes, size_t at, size_t& next)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const int length = sequenceLength(lead);
    if (length == 0) {
        next = at + 1;
        return -1;
    }
    if (length == 1) {
        next = at + 1;
        return lead;
    }
    int present = 0;
    while (present < length - 1 && at + 1 + present < bytes.size()
           && isContinuation(static_cast<unsigned char>(bytes[at + 1 + present])))
        ++present;
    if (present < length - 1) {
        next = at + 1 + present;
        return -1;
    }
    static constexpr unsigned char leadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    static constexpr int32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    int32_t codePoint = lead & leadMask[length];
    for (int i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
    if (codePoint < smallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        next = at + 1;
        return -1;
    }
    next = at + length;
    return codePoint;
}

void appendUtf8(std::string& out, uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

char* copyOut(std::string_view bytes)
{
    auto* buffer = static_cast<char*>(std::malloc(bytes.size() + 1));
    if (!buffer)
        throw std::bad_alloc();
    if (!bytes.empty())
        std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = '\0';
    return buffer;
}

} // namespace

std::u16string utf8ToUtf16(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    size_t at = 0;
    while (at < bytes.size()) {
        size_t next = at;
        const int32_t codePoint = decodeOne(bytes, at, next);
        if (codePoint < 0) {
            out.push_back(replacement);
        } else if (codePoint > 0xFFFF) {
            const int32_t offset = codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(codePoint));
        }
        at = next;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((uint32_t(unit) - 0xD800) << 10) + (uint32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, replacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

bool isWellFormedUtf8(std::string_view bytes) noexcept
{
    size_t at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        size_t next = at;
        if (decodeOne(bytes, at, next) < 0)
            return false;
        at = next;
    }
    return true;
}

std::string textIn(const char* text, const char* parameter)
{
    if (!text)
        throw internal::NullReference(std::string("Parameter ") + parameter + " must not be null");
    const std::string_view bytes(text);
    if (isWellFormedUtf8(bytes))
        return std::string(bytes);
    return utf16ToUtf8(utf8ToUtf16(bytes));
}

std::optional<std::string> textInOptional(const char* text)
{
    if (!text)
        return std::nullopt;
    return textIn(text, "");
}

char* textOut(std::string_view text)
{
    if (isWellFormedUtf8(text))
        return copyOut(text);
    return copyOut(utf16ToUtf8(utf8ToUtf16(text)));
}

char* textOut(std::u16string_view text)
{
    return copyOut(utf16ToUtf8(text));
}

char* textOut(const std::optional<std::string>& text)
{
    return text ? textOut(std::string_view(*text)) : nullptr;
}

void releaseText(char* text) noexcept
{
    std::free(text);
}

} // namespace tessel::api
