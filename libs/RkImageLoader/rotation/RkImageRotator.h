#pragma once

#include <QImage>
#include <QTransform>

#include "RkImageLoaderExport.h"
#include "RkImageOrientation.h"

// Turns and mirrors images, above all to show a photo upright by its Exif
// orientation.
class RKIMAGELOADER_EXPORT RkImageRotator
{
public:
    static const QTransform transformRotateCW;
    static const QTransform transformRotateCCW;

    static QImage rotateCW(const QImage& image);
    static QImage rotateCCW(const QImage& image);
    static QImage mirrorVertical(const QImage& image);
    static QImage mirrorHorizontal(const QImage& image);
    // 32-bit RGB and premultiplied ARGB stay; everything else becomes the latter.
    static QImage normalizeRGB32(const QImage& image);
    static QImage rotate(const QImage& image, const RkImageOrientation& orientation);
};
