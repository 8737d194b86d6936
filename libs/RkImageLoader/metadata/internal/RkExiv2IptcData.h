#pragma once

#include "RkImageLoaderExport.h"
#include <QDateTime>
#include <QHash>

#include "RkExiv2AbstractData.h"

// The IPTC block of a metadata wrapper: a copy of the datasets Exiv2 read, in
// their order; a repeatable dataset may occur several times.
class RKIMAGELOADER_EXPORT RkExiv2IptcData : public RkExiv2AbstractData
{
public:
    RkExiv2IptcData() = default;
    explicit RkExiv2IptcData(const Exiv2::Image& image);
    ~RkExiv2IptcData() override;

    bool mergeTo(Exiv2::Image& image) const override;
    Exiv2::MetadataId supportedMetaData() const override { return Exiv2::mdIptc; }

    void clear() { myData.clear(); }
    void mergeInto(Exiv2::IptcData& destination) const;
    Exiv2::IptcData::const_iterator findKey(const char* key) const;
    const Exiv2::IptcData& data() const { return myData; }

    QString readString(const char* key) const;
    void writeString(const char* key, const QString& text);
    QDateTime dateTime(const char* dateKey, const char* timeKey) const;
    void setDateTime(const char* dateKey, const char* timeKey, const QDateTime& dateTime);
    void setInt(const char* key, int number);
    QString stringWithLocale(const char* key) const;
    void writeStringWithLocale(const char* key, const QString& text);
    QHash<QString, QString> allData() const;

private:
    Exiv2::IptcData myData;
};
