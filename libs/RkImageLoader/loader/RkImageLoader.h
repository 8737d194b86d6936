#pragma once

#include <QList>
#include <atomic>
#include <memory>
#include <QString>
#include <QStringList>

#include "RkBitmapDecoder.h"
#include "RkImageLoaderExport.h"
#include "RkMediaLoaderAbstract.h"
#include "RkSingleton.h"

class RkBitmapDecoderRegistry;
class RkColorProfileConverter;
class RkMetaDataCache;

// The process-wide loader of still images: decodes a photo at a requested size
// (from the Exif thumbnail for small JPEG requests, else from the whole file),
// converts it by its colour profile, turns it upright, and writes images and
// metadata back.
class RKIMAGELOADER_EXPORT RkImageLoader : public RkMediaLoaderAbstract, public RkSingleton<RkImageLoader>
{
    friend class RkSingleton<RkImageLoader>;

public:
    enum ImageLoaderFlags : quint32 {
        NoFlags = 0,
        // Small JPEG requests may be served from the embedded Exif thumbnail.
        PreferExifThumbnail = 1,
    };

    ~RkImageLoader() override = default;

    quint32 flags() const;
    void setFlags(quint32 flags);
    void setFlag(ImageLoaderFlags flag, bool on);

    // Formats and decoders.
    RkBitmapDecoderRegistry* bitmapDecoders() const;
    RkMediaFormatList supportedMediaFormats() const override;
    RkMediaFormatList writableMediaFormats() const override;
    bool supportsMediaFormat(const RkMediaFormat& format) const override;
    QList<RkBitmapDecoder*> decoders(const RkMediaFormat& format) const;
    RkBitmapDecoder* primaryDecoder(const RkMediaFormat& format) const;
    RkBitmapDecoder* primaryEncoder(const RkMediaFormat& format) const;
    virtual RkMediaFormatList compatibleWritableMediaFormats(const RkMediaFormat& format) const;
    // Strips the suffixes of writable formats from the file name (the last
    // path segment).
    QString removeImageSuffixFromPath(const QString& path) const;
    QList<QFileInfo> extractSupportedImageFiles(const QList<QString>& paths);
    void dumpSupportedFormats() const;

    // Sizes, orientation and files.
    QSize unrotatedSize(const RkMediaDescriptor& descriptor) const override;
    QSize unrotatedSize(const RkMediaDescriptor& descriptor, const QByteArray& bytes) const;
    static bool isTransposingOrientation(RkImageOrientation orientation);
    QByteArray readBinaryFile(const QFileInfo& file) const;
    QByteArray graphicsFormat(const RkMediaDescriptor& descriptor) const;

    // Loading.
    RkDrawable drawable(const RkMediaDescriptor& descriptor, const QSize& size,
                        const RkImageOption& option) const override;
    RkDrawable unrotatedDrawable(const RkMediaDescriptor& descriptor, const QSize& size,
                                 const RkImageOption& option) const;
    RkDrawable readDrawable(const QSize& size, const RkMediaDescriptor& descriptor, const RkImageOption& option) const;
    RkDrawable decodeExifThumbnail(const RkMediaDescriptor& descriptor, const QSize& size,
                                   const RkImageOption& option) const;
    RkDrawable decodeBigDrawable(const RkMediaDescriptor& descriptor, const QSize& size) const;
    RkDrawable tryAllDecoders(const QByteArray& bytes, const QByteArray& format, const QSize& size,
                              const RkMediaDescriptor& descriptor) const;
    RkDrawable autoRotate(const RkMediaDescriptor& descriptor, const RkDrawable& drawable) const;
    RkDrawable convertColorProfile(const RkMediaDescriptor& descriptor, const RkDrawable& drawable) const;
    bool shouldIUseTheExifThumbnail(const QSize& size, const RkMediaDescriptor& descriptor) const;

    // Sizes, orientation and dates from the metadata.
    QSize size(const RkMediaDescriptor& descriptor) const override;
    RkImageOrientation imageOrientation(const RkMediaDescriptor& descriptor) const override;
    bool imageIsTiltedByMetadata(const RkMediaDescriptor& descriptor) const;
    bool swapSizeRatio(const RkMediaDescriptor& descriptor, const QSize& size) const;
    QDateTime recordingDate(const RkMediaDescriptor& descriptor) const override;

    // Metadata. The cache's entry is shared: it stays valid for the holder
    // when the entry is invalidated or the cache cleared.
    std::shared_ptr<RkMetaData> metaData(const RkMediaDescriptor& descriptor) const;
    std::shared_ptr<RkMetaData> metaData(const RkMediaDescriptor& descriptor, const QByteArray& bytes) const;
    RkMetaData copyMetaData(const RkMediaDescriptor& descriptor) const;
    RkMetaData copyMetaData(const RkMediaDescriptor& descriptor, const QByteArray& bytes) const;
    void invalidateMetaData(const RkMediaDescriptor& descriptor) const override;
    void clearMetaDataCache();
    bool softRotate(const RkMediaDescriptor& descriptor, bool clockwise);
    RkColorProfileConverter* colorProfileConverter() const;
    RkMetaDataCache* metaDataCache() const;

    // Saving.
    bool save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable,
              const RkMetaData& metaData) const override;
    bool save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable) const override;
    bool save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable) const override;
    bool save(const RkMediaDescriptor& descriptor, const RkMetaData& metaData) const override;
    bool save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable,
              const RkMetaData& metaData) const override;

protected:
    RkImageLoader();

private:
    std::atomic<quint32> myFlags{PreferExifThumbnail};
};
