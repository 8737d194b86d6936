#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QSize>

#include "RkDrawable.h"
#include "RkImageLoaderExport.h"
#include "RkMediaDescriptor.h"
#include "RkMediaFormat.h"
#include "RkMediaFormatList.h"

class QIODevice;

// Turns the bytes of a still image into pixels at a requested size, tells an
// image's size without decoding it and writes images in its formats. Sizes are
// (-1, -1) when they cannot be told.
class RKIMAGELOADER_EXPORT RkBitmapDecoder
{
public:
    virtual ~RkBitmapDecoder() = default;

    virtual RkMediaFormatList readableImageFileFormats() const = 0;
    virtual RkMediaFormatList writableImageFileFormats() const = 0;
    virtual QImage decode(const QByteArray& data, const QByteArray& formatName, const QSize& requested,
                          const RkMediaDescriptor& descriptor) const = 0;
    virtual RkDrawable decodeDrawable(const QByteArray& data, const QByteArray& formatName, const QSize& requested,
                                      const RkMediaDescriptor& descriptor) const;
    virtual bool save(const QFileInfo& file, const QImage& image) const;
    virtual bool save(const QFileInfo& file, const RkDrawable& drawable) const = 0;
    virtual bool save(QIODevice* device, const RkMediaFormat& format, const QImage& image) const = 0;
    virtual bool save(QIODevice* device, const RkMediaFormat& format, const RkDrawable& drawable) const = 0;
    virtual QSize size(QIODevice* device, const QByteArray& formatName) const = 0;
    virtual QSize size(const QByteArray& data, const QByteArray& formatName) const = 0;
    virtual QSize size(const QFileInfo& file, const QByteArray& formatName) const = 0;
    virtual QString name() const = 0;

    // The source fitted into the target keeping its aspect; no side below 1.
    static QSize calculateRealTargetSize(const QSize& target, const QSize& source);
    static bool startsWithJpegSignature(const QByteArray& data);
    static bool startsWithJpegSignature(const QFileInfo& file);
    QByteArray readBinaryFile(const QFileInfo& file) const;

    // Still images are read whole into memory before decoding: files beyond
    // this many bytes are refused. Settable for tests.
    static qint64 maximumStillImageFileSize();
    static void setMaximumStillImageFileSize(qint64 bytes);

protected:
    RkBitmapDecoder() = default;
};
