#pragma once

#include <QImage>
#include <QRgb>

#include "RkCoreExport.h"

// Converts 32-bit RGB pixels into pixels whose red, green and blue channels
// hold Y, Cb and Cr.
class RKCORE_EXPORT RkRgb2YCbCrConverter
{
public:
    RkRgb2YCbCrConverter() = default;
    RkRgb2YCbCrConverter(const RkRgb2YCbCrConverter&) = default;
    RkRgb2YCbCrConverter(RkRgb2YCbCrConverter&&) = default;
    RkRgb2YCbCrConverter& operator=(const RkRgb2YCbCrConverter&) = default;
    RkRgb2YCbCrConverter& operator=(RkRgb2YCbCrConverter&&) = default;
    virtual ~RkRgb2YCbCrConverter();

    // An uninitialised 32-bit ARGB image of the image's size.
    QImage createTargetImage(const QImage& image) const;
    QRgb convertPixel(QRgb pixel) const;
    QImage convertImage(const QImage& image) const;
};
