#pragma once

#include <string>

namespace tessel::geometry {

// The classification of a Size.
enum class Orientation { PORTRAIT = 0, LANDSCAPE = 1, SQUARE = 2 };

inline std::string toString(Orientation orientation)
{
    switch (orientation) {
    case Orientation::PORTRAIT: return "PORTRAIT";
    case Orientation::LANDSCAPE: return "LANDSCAPE";
    case Orientation::SQUARE: return "SQUARE";
    }
    return {};
}

} // namespace tessel::geometry
