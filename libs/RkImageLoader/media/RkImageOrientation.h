#pragma once

#include <QtGlobal>

// The Exif orientation of stored pixels: how they must be turned to show the
// picture upright. 0 when a file records none; 5 to 8 exchange width and height.
enum RkImageOrientation : qint32 {
    IMAGE_ORIENTATION_NONE = 0,
    IMAGE_ORIENTATION_NORMAL = 1,
    IMAGE_ORIENTATION_MIRROR_HORIZONTAL = 2,
    IMAGE_ORIENTATION_ROTATE_180 = 3,
    IMAGE_ORIENTATION_MIRROR_VERTICAL = 4,
    IMAGE_ORIENTATION_TRANSPOSE = 5,
    IMAGE_ORIENTATION_ROTATE_90_CW = 6,
    IMAGE_ORIENTATION_TRANSVERSE = 7,
    IMAGE_ORIENTATION_ROTATE_90_CCW = 8,
};

inline bool rkIsTransposingOrientation(RkImageOrientation orientation)
{
    return orientation >= IMAGE_ORIENTATION_TRANSPOSE && orientation <= IMAGE_ORIENTATION_ROTATE_90_CCW;
}
