#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TesselExport.h"

// Texts of the engine are UTF-8 strings; ordering and hashing work on their
// UTF-16 code units so that identifiers sort and hash alike on every host.
namespace tessel::util::internal {

// Malformed UTF-8 sequences become U+FFFD.
TESSEL_EXPORT std::u16string toUtf16(std::string_view utf8);
// The text as well-formed UTF-8: malformed sequences become U+FFFD.
TESSEL_EXPORT std::string wellFormedUtf8(std::string_view utf8);
// Code unit by code unit, a prefix first: negative, zero or positive.
TESSEL_EXPORT int compareUtf16(std::string_view a, std::string_view b);
// True when the text is empty or holds only Unicode white space.
TESSEL_EXPORT bool isBlank(std::string_view utf8);
// "[" elements joined by ", " "]".
TESSEL_EXPORT std::string joinList(const std::vector<std::string>& elements);
// joinList of each element's text.
template <typename T, typename ElementText>
std::string joinListOf(const std::vector<T>& list, ElementText elementText)
{
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const T& element : list)
        texts.push_back(elementText(element));
    return joinList(texts);
}

} // namespace tessel::util::internal
