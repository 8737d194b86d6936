// Photo metadata from memory cards and downloads: Exiv2 parses the bytes in
// the program's process, then every value the wrapper answers is read, the
// face regions are merged and the metadata is written back into the bytes.
#include <QBuffer>

#include "RkExiv2Wrapper.h"
#include "RkFuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RkFuzzSupport::startApplication();
    RkExiv2Wrapper::initializeExiv2();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = RkFuzzSupport::bytesOf(data, size);
    RkExiv2Wrapper wrapper(bytes);
    wrapper.unrotatedSize();
    wrapper.pictureTaken();
    wrapper.geoPosition();
    wrapper.digitalZoomRatio();
    wrapper.flashUsed();
    wrapper.imageOrientation();
    wrapper.adobeRating();
    wrapper.veboRating();
    wrapper.isFilmStrip();
    wrapper.vaultiqsExportDate();
    wrapper.hasIccData();
    wrapper.thumbnail();
    wrapper.facePositions();
    wrapper.regionImageSize();
    wrapper.numberOfRegions();
    wrapper.allData();
    wrapper.debugOutput();
    for (int field = 1; field <= 8192; field <<= 1)
        wrapper.read(RkMetaDataField(RkMetaDataFieldEnum(field)));

    RkFacePositions faces;
    faces.append(RkFacePosition(QRectF(0.25, 0.25, 0.2, 0.2), faceDetectionEngineTovin, RkFaceId(1), RkClusterId(2)));
    wrapper.updateFaces(QSize(100, 100), faces);
    wrapper.setAdobeRating(3);
    wrapper.rotate(true);
    QBuffer buffer;
    buffer.setData(bytes);
    wrapper.save(&buffer);
    return 0;
}
