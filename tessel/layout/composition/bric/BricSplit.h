#pragma once

#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::bric {

class XorWowRandom;

// How a block is cut: V into left and right, H into top and bottom.
enum class BricSplit { V = 0, H = 1 };

inline BricSplit opposite(BricSplit split)
{
    return split == BricSplit::V ? BricSplit::H : BricSplit::V;
}

inline std::string toString(BricSplit split)
{
    return split == BricSplit::V ? "V" : "H";
}

// The aspect ratio of a block cut by split into blocks of ratios a and b:
// V sums them, H combines their reciprocals.
inline float combinedAspectRatio(BricSplit split, float a, float b)
{
    return split == BricSplit::V ? a + b : a * b / (a + b);
}

// V for a drawn 0, H for a drawn 1.
TESSEL_EXPORT BricSplit randomSplit(XorWowRandom& random);

} // namespace tessel::layout::composition::bric
