#pragma once

#include <QString>
#include <QTest>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "data/media/MediaItemBuilder.h"
#include "base/Failure.h"

// Small helpers of the engine tests: text conversion, independently computed
// hashes and failure checks.
namespace tesseltest {

inline QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The value hash rules, written out independently of the library.
inline int32_t floatBits(float v)
{
    if (v != v)
        return 0x7fc00000;
    int32_t bits;
    std::memcpy(&bits, &v, 4);
    return bits;
}

inline int32_t doubleBits(double v)
{
    uint64_t bits;
    if (v != v)
        bits = 0x7ff8000000000000ULL;
    else
        std::memcpy(&bits, &v, 8);
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

inline int32_t mix(int32_t h, int32_t next)
{
    return static_cast<int32_t>(static_cast<uint32_t>(h) * 31u + static_cast<uint32_t>(next));
}

// Java-style hash of an ASCII text.
inline int32_t asciiHash(const std::string& text)
{
    int32_t h = 0;
    for (unsigned char c : text)
        h = mix(h, c);
    return h;
}

// Runs the call and returns the failure's "Kind: message" text, or "no failure".
inline QString failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const tessel::internal::Failure& failure) {
        return q(failure.toString());
    }
    return QStringLiteral("no failure");
}

// A built photo of 4000 x 3000 pixels unless told otherwise.
inline tessel::data::MediaItemPtr photo(const std::string& id, int64_t timestamp,
                                        std::optional<tessel::data::Coordinate> where = std::nullopt,
                                        int32_t width = 4000, int32_t height = 3000, bool screenshot = false)
{
    return tessel::data::MediaItemBuilder()
        .setId(tessel::data::MediaId(id))
        .setTimestamp(timestamp)
        .setWidth(width)
        .setHeight(height)
        .setCoordinate(where)
        .setScreenshot(screenshot)
        .build();
}

} // namespace tesseltest
