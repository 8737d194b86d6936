#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include "RkDrawable.h"
#include "RkImageLoaderExport.h"
#include "RkMediaDescriptor.h"

// Cuts the visible part of a photo and scales it to the pixels a print needs:
// print sizes in tenths of a millimetre, resolutions in dots per inch.
class RKIMAGELOADER_EXPORT RkImageClipper
{
public:
    static constexpr double MAX_SIDE = 32767.0;

    virtual ~RkImageClipper() = default;

    QSize safeValidSize(const QSizeF& size) const;
    double ratioWidthByHeight(const QSizeF& size) const;
    QSizeF calcResultImageSize(const QSizeF& target, int dpi, const QSizeF& source, bool sourceIsBitmap,
                               bool upscale) const;
    QImage clipForProduction(const RkDrawable& drawable, const QSizeF& imageSize, const QRectF& clip,
                             const QSizeF& target, int dpi, bool upscale) const;
    QImage clipForProduction(const RkMediaDescriptor& descriptor, const QRectF& clip, const QSizeF& target, int dpi,
                             bool upscale) const;
};
