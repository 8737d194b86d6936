#include "RkExiv2IccData.h"

RkExiv2IccData::RkExiv2IccData(Exiv2::Image& image, const RkExiv2ExifData& exif)
{
    const Exiv2::DataBuf* profile = image.iccProfile();
    if (profile && profile->size_ > 0 && profile->pData_)
        myBytes = QByteArray(reinterpret_cast<const char*>(profile->pData_), qsizetype(profile->size_));
    if (myBytes.isEmpty())
        exif.readIccData(myBytes);
}

RkExiv2IccData::~RkExiv2IccData() = default;
