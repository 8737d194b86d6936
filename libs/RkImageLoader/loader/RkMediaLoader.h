#pragma once

#include <QList>
#include <QStringList>

#include "RkImageLoaderExport.h"
#include "RkMediaLoaderAbstract.h"
#include "RkSingleton.h"

// The entry through which the system loads photos and videos: hands each
// request to the first of its loaders (image loader, then video loader) that
// supports the medium's format, chosen by the file's extension alone.
class RKIMAGELOADER_EXPORT RkMediaLoader : public RkMediaLoaderAbstract, public RkSingleton<RkMediaLoader>
{
    friend class RkSingleton<RkMediaLoader>;

public:
    RkMediaFormatList supportedMediaFormats() const override;
    RkMediaFormatList writableMediaFormats() const override;
    bool supportsMediaFormat(const RkMediaFormat& format) const override;
    QStringList supportedFormatFileExtensionFilters() const { return myFilters; }

    RkDrawable drawable(const RkMediaDescriptor& descriptor, const QSize& size,
                        const RkImageOption& option) const override;
    QSize size(const RkMediaDescriptor& descriptor) const override;
    QSize unrotatedSize(const RkMediaDescriptor& descriptor) const override;
    QDateTime recordingDate(const RkMediaDescriptor& descriptor) const override;
    bool save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable,
              const RkMetaData& metaData) const override;
    bool save(QBuffer* buffer, const RkMediaFormat& format, const RkDrawable& drawable) const override;
    bool save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable) const override;
    bool save(const RkMediaDescriptor& descriptor, const RkMetaData& metaData) const override;
    bool save(const RkMediaDescriptor& descriptor, const RkDrawable& drawable, const RkMetaData& metaData) const override;
    void invalidateMetaData(const RkMediaDescriptor& descriptor) const override;

protected:
    RkMediaLoader();

private:
    const RkMediaLoaderAbstract* loaderFor(const RkMediaDescriptor& descriptor) const;
    const RkMediaLoaderAbstract* writerFor(const RkMediaFormat& format) const;

    QList<RkMediaLoaderAbstract*> myLoaders;
    QStringList myFilters;
};
