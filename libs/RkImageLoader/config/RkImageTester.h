#pragma once

#include <QImage>

#include "RkImageLoaderExport.h"

// Whether an image really uses its alpha channel, so that callers can save or
// blend opaque images the cheaper way.
class RKIMAGELOADER_EXPORT RkImageTester
{
public:
    virtual ~RkImageTester() = default;

    // True at the first pixel whose alpha is below 255; false for an image
    // without an alpha channel, without looking at its pixels.
    bool imageContainsAlphaInformation(const QImage& image) const;
};
