#include "RkImageRotator.h"

const QTransform RkImageRotator::transformRotateCW(0, 1, -1, 0, 0, 0);
const QTransform RkImageRotator::transformRotateCCW(0, -1, 1, 0, 0, 0);

QImage RkImageRotator::rotateCW(const QImage& image)
{
    if (image.isNull())
        return image;
    return image.transformed(transformRotateCW, Qt::FastTransformation);
}

QImage RkImageRotator::rotateCCW(const QImage& image)
{
    if (image.isNull())
        return image;
    return image.transformed(transformRotateCCW, Qt::FastTransformation);
}

QImage RkImageRotator::mirrorVertical(const QImage& image)
{
    return image.mirrored(false, true);
}

QImage RkImageRotator::mirrorHorizontal(const QImage& image)
{
    return image.mirrored(true, false);
}

QImage RkImageRotator::normalizeRGB32(const QImage& image)
{
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage RkImageRotator::rotate(const QImage& image, const RkImageOrientation& orientation)
{
    switch (orientation) {
    case IMAGE_ORIENTATION_MIRROR_HORIZONTAL:
        return mirrorHorizontal(normalizeRGB32(image));
    case IMAGE_ORIENTATION_ROTATE_180:
        return image.mirrored(true, true);
    case IMAGE_ORIENTATION_MIRROR_VERTICAL:
        return mirrorVertical(normalizeRGB32(image));
    case IMAGE_ORIENTATION_TRANSPOSE:
        return rotateCCW(mirrorHorizontal(normalizeRGB32(image)));
    case IMAGE_ORIENTATION_ROTATE_90_CW:
        return rotateCW(normalizeRGB32(image));
    case IMAGE_ORIENTATION_TRANSVERSE:
        return rotateCW(mirrorHorizontal(normalizeRGB32(image)));
    case IMAGE_ORIENTATION_ROTATE_90_CCW:
        return rotateCCW(normalizeRGB32(image));
    default:
        return image;
    }
}
