#pragma once

#include "RkImageLoaderExport.h"
#include <QByteArray>

#include "RkExiv2ExifData.h"

// The ICC colour profile of a photo: the profile embedded in the image, else
// the one its EXIF data carries. Copies own their bytes.
class RKIMAGELOADER_EXPORT RkExiv2IccData
{
public:
    RkExiv2IccData() = default;
    explicit RkExiv2IccData(const QByteArray& bytes) : myBytes(bytes) {}
    RkExiv2IccData(Exiv2::Image& image, const RkExiv2ExifData& exif);
    virtual ~RkExiv2IccData();

    QByteArray asByteArray() const { return myBytes; }
    bool isEmpty() const { return myBytes.size() <= 0; }

private:
    QByteArray myBytes;
};
