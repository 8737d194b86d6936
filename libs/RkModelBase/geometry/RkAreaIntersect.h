#pragma once

// How one area's figure meets another's.
enum RkAreaIntersect : int {
    AreaIntersectNone = 0,
    AreaIntersectOverlap = 1,
    AreaIntersectCenterInside = 2,
    AreaIntersectWhollyInside = 4,
};
