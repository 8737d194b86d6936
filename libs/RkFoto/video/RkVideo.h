#pragma once

#include "RkFotoExport.h"
#include "RkIntRange.h"

// A video as the photo model sees it. For now only the frame range that stands
// for "no frames selected".
class RKFOTO_EXPORT RkVideo
{
public:
    // Start -1, end -2: an invalid range, so "no selection" never counts as a clip.
    static RkIntRange invalidFrameBounds() { return RkIntRange(-1, -2); }
};
