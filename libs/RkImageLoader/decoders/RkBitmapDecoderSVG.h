#pragma once

#include <QMutex>

#include "RkBitmapDecoder.h"

// Renders and writes SVG documents. The renderer work is serialised by one
// class-wide mutex.
class RKIMAGELOADER_EXPORT RkBitmapDecoderSVG : public RkBitmapDecoder
{
public:
    RkMediaFormatList readableImageFileFormats() const override;
    RkMediaFormatList writableImageFileFormats() const override;
    QImage decode(const QByteArray& data, const QByteArray& formatName, const QSize& requested,
                  const RkMediaDescriptor& descriptor) const override;
    // The vector drawable itself, scaled when a size is requested.
    RkDrawable decodeDrawable(const QByteArray& data, const QByteArray& formatName, const QSize& requested,
                              const RkMediaDescriptor& descriptor) const override;
    using RkBitmapDecoder::save;
    bool save(const QFileInfo& file, const RkDrawable& drawable) const override;
    bool save(QIODevice* device, const RkMediaFormat& format, const QImage& image) const override;
    bool save(QIODevice* device, const RkMediaFormat& format, const RkDrawable& drawable) const override;
    QSize size(QIODevice* device, const QByteArray& formatName) const override;
    QSize size(const QByteArray& data, const QByteArray& formatName) const override;
    QSize size(const QFileInfo& file, const QByteArray& formatName) const override;
    QString name() const override { return QStringLiteral("SVG"); }

private:
    static QMutex myMutex;
};
