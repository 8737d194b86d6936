#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "TesselExport.h"

// Texts crossing the table: UTF-8 in, repaired rather than refused; UTF-8 out
// in a buffer from malloc that the caller frees with ReleaseString.
namespace tessel::api {

// Decodes NUL-terminated UTF-8 into UTF-16. Malformed input becomes U+FFFD:
// a byte that cannot start a sequence gives one and decoding goes on at the
// next byte; an over-long form, a surrogate or a code point above U+10FFFF
// gives one for its first byte and decoding goes on at the byte after it; a
// sequence cut short gives one and decoding goes on after its lead and the
// continuation bytes that did follow.
TESSEL_EXPORT std::u16string utf8ToUtf16(std::string_view bytes);
// UTF-16 to UTF-8; a surrogate without its partner becomes U+FFFD.
TESSEL_EXPORT std::string utf16ToUtf8(std::u16string_view text);
// Whether the bytes are well-formed UTF-8 (no over-long forms, no surrogates).
TESSEL_EXPORT bool isWellFormedUtf8(std::string_view bytes) noexcept;
// The engine text of a caller's argument: well-formed UTF-8. A null pointer
// fails as a null reference naming the parameter.
TESSEL_EXPORT std::string textIn(const char* text, const char* parameter);
TESSEL_EXPORT std::optional<std::string> textInOptional(const char* text);
// A new NUL-terminated UTF-8 copy (malloc). Malformed engine bytes are repaired.
TESSEL_EXPORT char* textOut(std::string_view text);
TESSEL_EXPORT char* textOut(std::u16string_view text);
inline char* textOut(const std::string& text) { return textOut(std::string_view(text)); }
inline char* textOut(const char* text) { return text ? textOut(std::string_view(text)) : nullptr; }
TESSEL_EXPORT char* textOut(const std::optional<std::string>& text);
// Frees a text result; null does nothing.
TESSEL_EXPORT void releaseText(char* text) noexcept;

} // namespace tessel::api
