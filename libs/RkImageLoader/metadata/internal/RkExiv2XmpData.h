#pragma once

#include "RkImageLoaderExport.h"
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <string>

#include "RkExiv2AbstractData.h"
#include "RkFacePositions.h"

// The XMP part of a photo's metadata: a copy of the items and the raw packet
// Exiv2 read, typed reads and writes over XMP keys, and the face regions. The
// wrapper's lock guards every access.
class RKIMAGELOADER_EXPORT RkExiv2XmpData : public RkExiv2AbstractData
{
public:
    RkExiv2XmpData();
    explicit RkExiv2XmpData(const Exiv2::Image& image);
    ~RkExiv2XmpData() override;

    bool mergeTo(Exiv2::Image& image) const override;
    Exiv2::MetadataId supportedMetaData() const override { return Exiv2::mdXmp; }

    void clear() { myData.clear(); }
    void mergeXmpData(Exiv2::XmpData& destination) const;
    void mergeInto(Exiv2::XmpData& destination) const;
    static long xmpDataSize(const Exiv2::XmpData& data);
    static void makeSureXmpDataIsLessThan64k(Exiv2::XmpData& data);
    std::string xmpPacket() const { return myData.xmpPacket(); }
    void setXmpPacket(const std::string& packet);
    bool hasXMPKey(const QString& key) const;
    const Exiv2::XmpData& data() const { return myData; }

    void setString(const char* key, const QString& text);
    void setInt(const char* key, int number);
    void setReal(const char* key, double number);
    void setDateTime(const char* key, const QDateTime& dateTime);
    void setStringList(const char* key, const QStringList& texts);
    void setStringWithLocale(const char* key, const QString& text);
    void setIntList(const char* key, const QList<int>& numbers);

    QString readString(const char* key) const;
    int readInt(const char* key) const;
    double readReal(const char* key) const;
    QList<int> readIntList(const char* key) const;
    QString readStringWithLocale(const char* key) const;
    QDateTime dateTime(const char* key) const;
    int adobeRating() const;
    RkFacePositions facePositions() const;
    QHash<QString, QString> allData() const;
    QStringList debugOutput() const;

private:
    Exiv2::XmpData::const_iterator find(const char* key) const;

    Exiv2::XmpData myData;
};
