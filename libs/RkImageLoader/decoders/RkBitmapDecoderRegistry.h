#pragma once

#include <QList>
#include <QMap>
#include <QRecursiveMutex>

#include "RkBitmapDecoder.h"
#include "RkImageLoaderExport.h"
#include "RkSingleton.h"

// For every format, the decoders that read it and the encoders that write it,
// in the order of createDecoderList(). Owns the decoders for the process's life.
class RKIMAGELOADER_EXPORT RkBitmapDecoderRegistry : public RkSingleton<RkBitmapDecoderRegistry>
{
    friend class RkSingleton<RkBitmapDecoderRegistry>;

public:
    using DecoderList = QList<RkBitmapDecoder*>;

    void setupInstance() override;

    QList<RkBitmapDecoder*> createDecoderList() const;
    // Never null: a format without entry gets an empty one.
    DecoderList* listOfDecoders(const RkMediaFormat& format) const;
    DecoderList* listOfEncoders(const RkMediaFormat& format) const;
    RkBitmapDecoder* primaryDecoder(const RkMediaFormat& format) const;
    RkBitmapDecoder* primaryEncoder(const RkMediaFormat& format) const;
    RkMediaFormatList preCompileSupportedImageFileFormats() const;
    RkMediaFormatList preCompileWritableImageFileFormats() const;
    // Taken once, on the first call.
    RkMediaFormatList supportedMediaFormats() const;
    RkMediaFormatList writableImageFileFormats() const;

protected:
    RkBitmapDecoderRegistry() = default;

private:
    DecoderList* entry(QMap<qint64, DecoderList*>& map, const RkMediaFormat& format) const;
    RkBitmapDecoder* primary(QMap<qint64, DecoderList*>& map, const RkMediaFormat& format, const char* warning) const;

    mutable QRecursiveMutex myMutex;
    mutable QMap<qint64, DecoderList*> myDecoders;
    mutable QMap<qint64, DecoderList*> myEncoders;
    QList<RkBitmapDecoder*> myOwned;
};
