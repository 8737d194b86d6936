#pragma once

#include "RkMediaLoaderAbstract.h"
#include "RkSingleton.h"
#include "RkVideoDecoderRegistry.h"

// The loader of the media interface for videos: frames and facts through the
// video decoder registry. It never writes.
class RKIMAGELOADER_EXPORT RkVideoLoader : public RkMediaLoaderAbstract, public RkSingleton<RkVideoLoader>
{
public:
    void setupInstance() override {}

    RkMediaFormatList writableMediaFormats() const override { return supportedMediaFormats(); }
    RkMediaFormatList supportedMediaFormats() const override;
    bool supportsMediaFormat(const RkMediaFormat& format) const override;
    RkDrawable drawable(const RkMediaDescriptor& descriptor, const QSize& size,
                        const RkImageOption& option) const override;
    QSize unrotatedSize(const RkMediaDescriptor& descriptor) const override;
    QDateTime recordingDate(const RkMediaDescriptor& descriptor) const override;
    bool save(QBuffer*, const RkMediaFormat&, const RkDrawable&, const RkMetaData&) const override { return false; }
    bool save(QBuffer*, const RkMediaFormat&, const RkDrawable&) const override { return false; }
    bool save(const RkMediaDescriptor&, const RkDrawable&) const override { return false; }
    bool save(const RkMediaDescriptor&, const RkMetaData&) const override { return false; }
    bool save(const RkMediaDescriptor&, const RkDrawable&, const RkMetaData&) const override { return false; }
    void invalidateMetaData(const RkMediaDescriptor&) const override {}

    RkFramesPerSecond framesPerSecond(const RkMediaDescriptor& descriptor) const;
    int durationInMS(const RkMediaDescriptor& descriptor) const;
    RkVideoFrameIndex defaultFrameIndex(const RkMediaDescriptor& descriptor) const;

private:
    friend class RkSingleton<RkVideoLoader>;
    RkVideoLoader() = default;
};
