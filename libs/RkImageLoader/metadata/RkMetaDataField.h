#pragma once

#include <QList>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkImageLoaderExport.h"

enum RkMetaDataFieldEnum : int {
    META_DATA_FIELD_NONE = 0,
    META_DATA_FIELD_ORIGINAL_FILENAME = 1,
    META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION = 2,
    META_DATA_FIELD_KEYWORDS = 4,
    META_DATA_FIELD_COPYRIGHT = 8,
    META_DATA_FIELD_AUTHOR = 16,
    META_DATA_FIELD_EXIF_USER_COMMENT = 32,
    META_DATA_FIELD_DATE_HINT = 64,
    META_DATA_FIELD_RATING = 128,
    META_DATA_FIELD_EXIF_SOFTWARE = 256,
    META_DATA_FIELD_EXIF_MAKE = 512,
    META_DATA_FIELD_EXIF_MODEL = 1024,
    META_DATA_FIELD_ROTATION = 2048,
    META_DATA_FIELD_GPS_LATITUDE = 4096,
    META_DATA_FIELD_GPS_LONGITUDE = 8192,
};

// The free-text fields of a photo's metadata, each with the Exiv2 keys that
// carry it, in reading order.
class RKIMAGELOADER_EXPORT RkMetaDataField : public RkEnumWrapper<RkMetaDataFieldEnum>
{
public:
    RkMetaDataField(RkMetaDataFieldEnum value = META_DATA_FIELD_NONE) : RkEnumWrapper(value) {}
    explicit RkMetaDataField(const QString& text) : RkEnumWrapper(META_DATA_FIELD_NONE) { setValue(text); }

    void fillTable(Table* table) const override;

    QString toString() const { return encode(); }
    QList<const char*> exiv2Keys() const;
    bool isStringValueField() const;
    bool isGeoPositionArcField() const;
};
