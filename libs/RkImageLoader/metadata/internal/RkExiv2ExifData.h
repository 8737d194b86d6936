#pragma once

#include "RkImageLoaderExport.h"
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

#include "RkExiv2AbstractData.h"
#include "RkFacePositions.h"
#include "RkGeoPosition.h"
#include "RkImageOrientation.h"
#include "RkRational.h"

// The EXIF part of a photo's metadata: a copy of the items Exiv2 read, typed
// reads and writes over Exiv2 keys, the embedded thumbnail and the faces that
// Canon and Fujifilm cameras note. The wrapper's lock guards every access.
class RKIMAGELOADER_EXPORT RkExiv2ExifData : public RkExiv2AbstractData
{
public:
    RkExiv2ExifData() = default;
    explicit RkExiv2ExifData(const Exiv2::Image& image);
    ~RkExiv2ExifData() override;

    bool mergeTo(Exiv2::Image& image) const override;
    Exiv2::MetadataId supportedMetaData() const override { return Exiv2::mdExif; }

    void clear() { myData.clear(); }
    static void mergeExifData(Exiv2::ExifData& destination, const Exiv2::ExifData& source);
    void mergeInto(Exiv2::ExifData& destination) const;
    static long exifDataSize(const Exiv2::ExifData& data);
    static void makeSureExifDataIsLessThan64k(Exiv2::ExifData& data);
    Exiv2::ExifData::const_iterator findKey(const char* key) const;
    const Exiv2::ExifData& data() const { return myData; }

    void setString(const char* key, const QString& text);
    void setInt(const char* key, int number);
    void setRational(const char* key, const RkRational& rational);
    void setRotation(RkImageOrientation orientation);
    void setDateTime(const char* key, const QDateTime& dateTime);
    void setGeoPosition(const RkGeoPosition& position);
    void setStringWithLocale(const char* key, const QString& text);
    void setIntList(const char* key, const QList<int>& numbers);
    void writeThumbnail(const QByteArray& jpegBytes);
    void eraseThumbnail();

    QString readString(const char* key) const;
    int readInt(const char* key) const;
    int readRotation() const;
    QList<int> readIntList(const char* key) const;
    RkRational readRational(const char* key) const;
    QDateTime dateTime(const char* key) const;
    double getGPSArc(const char* valueKey, const char* referenceKey) const;
    RkGeoPosition geoPosition() const;
    bool isAdobeRGB() const;
    void readIccData(QByteArray& buffer) const;
    bool extractThumbnailData(QByteArray& bytes) const;
    QImage thumbnail() const;
    RkFacePositions facePositions(const QSize& imageSize) const;
    RkFacePositions facesCanon() const;
    RkFacePositions facesFujifilm(const QSize& imageSize) const;
    QHash<QString, QString> allData() const;
    QStringList debugOutput() const;
    void clearAllColorProfileData();

private:
    Exiv2::ExifData myData;
};
