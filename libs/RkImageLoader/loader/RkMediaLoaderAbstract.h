#pragma once

#include <QDateTime>
#include <QImage>
#include <QSize>

#include "RkDrawable.h"
#include "RkImageLoaderExport.h"
#include "RkImageOption.h"
#include "RkImageOrientation.h"
#include "RkMediaDescriptor.h"
#include "RkMediaFormat.h"
#include "RkMediaFormatList.h"

class QBuffer;
class RkMetaData;

// What every loader of media answers: the image loader, the video loader and
// the media loader that forwards to them.
class RKIMAGELOADER_EXPORT RkMediaLoaderAbstract
{
public:
    virtual ~RkMediaLoaderAbstract() = default;

    virtual RkMediaFormatList writableMediaFormats() const = 0;
    virtual RkMediaFormatList supportedMediaFormats() const = 0;
    virtual bool supportsMediaFormat(const RkMediaFormat& format) const = 0;
    virtual RkDrawable drawable(const RkMediaDescriptor& descriptor, const QSize& size,
                                const RkImageOption& option) const = 0;
    virtual RkImageOrientation imageOrientation(const RkMediaDescriptor& descriptor) const;
    // As shown, after the recorded orientation.
    virtual QSize size(const RkMediaDescriptor& descriptor) const;
    // Of the stored pixels; (-1, -1) when unknown.
    virtual QSize unrotatedSize(const RkMediaDescriptor& descriptor) const = 0;
    virtual QDateTime recordingDate(const RkMediaDescriptor& descriptor) const = 0;
    virtual bool save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable,
                      const RkMetaData& metaData) const = 0;
    virtual bool save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable) const = 0;
    virtual bool save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable) const = 0;
    virtual bool save(const RkMediaDescriptor& descriptor, const RkMetaData& metaData) const = 0;
    virtual bool save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable,
                      const RkMetaData& metaData) const = 0;
    virtual void invalidateMetaData(const RkMediaDescriptor& descriptor) const = 0;

    RkMediaFormat mediaFormat(const RkMediaDescriptor& descriptor) const;
    bool hasSupportedMediaFormat(const RkMediaDescriptor& descriptor) const;
    bool isSupportedFormat(const RkMediaFormat& format) const;
    bool isSupportedWritableFormat(const RkMediaFormat& format) const;
    QImage bitmap(const RkMediaDescriptor& descriptor, const QSize& size) const;
    // The file's last modification time; null when the file cannot be read.
    QDateTime fileCreationDate(const RkMediaDescriptor& descriptor) const;
    // Formats a file of this format converts into, best first.
    RkMediaFormatList convertableFormats(const RkMediaFormat& format) const;

protected:
    RkMediaLoaderAbstract() = default;
};
