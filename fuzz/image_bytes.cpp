// Photo bytes from memory cards and downloads: the first byte picks the format
// name the loader would take from the file's extension, the rest is the file.
// Every decoder of that format tells the size and decodes at two sizes; the
// result is turned by every orientation. Odd first bytes also hand the bytes
// to the colour converter as an embedded profile.
#include <QImageReader>

#include "RkBitmapDecoderRegistry.h"
#include "RkColorProfileConverter.h"
#include "RkFuzzSupport.h"
#include "RkImageRotator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RkFuzzSupport::startApplication();
    // Declared sizes are checked against the readers' limit before decoding;
    // a low one keeps the fuzzer's memory bounded.
    QImageReader::setAllocationLimit(256);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const formats[] = {"jpg", "png", "tif", "webp", "gif", "bmp", "svg", "ico"};
    const QByteArray format(formats[(data[0] >> 1) % (sizeof(formats) / sizeof(formats[0]))]);
    const QByteArray bytes = RkFuzzSupport::bytesOf(data + 1, size - 1);
    RkBitmapDecoderRegistry* registry = RkBitmapDecoderRegistry::instance();
    for (RkBitmapDecoder* decoder : *registry->listOfDecoders(RkMediaFormat(format))) {
        decoder->size(bytes, format);
        decoder->decode(bytes, format, QSize(64, 64), RkMediaDescriptor());
        const RkDrawable drawable = decoder->decodeDrawable(bytes, format, QSize(-1, -1), RkMediaDescriptor());
        const QImage image = drawable.image();
        if (image.width() * qint64(image.height()) <= 4096 * 4096)
            for (int orientation = 0; orientation <= 9; ++orientation)
                RkImageRotator::rotate(image, static_cast<RkImageOrientation>(orientation));
    }
    if (data[0] & 1) {
        QImage sample(4, 4, QImage::Format_ARGB32);
        sample.fill(qRgba(10, 200, 30, 128));
        RkColorProfileConverter::instance()->convert(sample, bytes, false, nullptr);
    }
    return 0;
}
