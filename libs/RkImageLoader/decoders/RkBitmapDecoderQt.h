#pragma once

#include "RkBitmapDecoder.h"

class QImageReader;

// Decodes and writes through the framework's image readers and writers, so
// through whatever image plug-ins are installed.
class RKIMAGELOADER_EXPORT RkBitmapDecoderQt : public RkBitmapDecoder
{
public:
    RkMediaFormatList readableImageFileFormats() const override;
    RkMediaFormatList writableImageFileFormats() const override;
    QImage decode(const QByteArray& data, const QByteArray& formatName, const QSize& requested,
                  const RkMediaDescriptor& descriptor) const override;
    using RkBitmapDecoder::save;
    bool save(const QFileInfo& file, const RkDrawable& drawable) const override;
    bool save(QIODevice* device, const RkMediaFormat& format, const QImage& image) const override;
    bool save(QIODevice* device, const RkMediaFormat& format, const RkDrawable& drawable) const override;
    QSize size(QIODevice* device, const QByteArray& formatName) const override;
    QSize size(const QByteArray& data, const QByteArray& formatName) const override;
    QSize size(const QFileInfo& file, const QByteArray& formatName) const override;
    QString name() const override { return QStringLiteral("Qt"); }

    // The size behind a reader; HEIC turned by 90 degrees reports it swapped.
    QSize heicAwareSize(QImageReader& reader) const;
};
