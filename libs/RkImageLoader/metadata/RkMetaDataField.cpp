#include "RkMetaDataField.h"

void RkMetaDataField::fillTable(Table* table) const
{
    table->insert(QStringLiteral("originalFilename"), META_DATA_FIELD_ORIGINAL_FILENAME);
    table->insert(QStringLiteral("exifImageDescription"), META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION);
    table->insert(QStringLiteral("keywords"), META_DATA_FIELD_KEYWORDS);
    table->insert(QStringLiteral("copyright"), META_DATA_FIELD_COPYRIGHT);
    table->insert(QStringLiteral("author"), META_DATA_FIELD_AUTHOR);
    table->insert(QStringLiteral("exifUserComment"), META_DATA_FIELD_EXIF_USER_COMMENT);
    table->insert(QStringLiteral("dateHint"), META_DATA_FIELD_DATE_HINT);
    table->insert(QStringLiteral("rating"), META_DATA_FIELD_RATING);
    table->insert(QStringLiteral("exifSoftware"), META_DATA_FIELD_EXIF_SOFTWARE);
    table->insert(QStringLiteral("exifMake"), META_DATA_FIELD_EXIF_MAKE);
    table->insert(QStringLiteral("exifModel"), META_DATA_FIELD_EXIF_MODEL);
    table->insert(QStringLiteral("rotation"), META_DATA_FIELD_ROTATION);
    table->insert(QStringLiteral("gpsLatitudeInDegreesNorth"), META_DATA_FIELD_GPS_LATITUDE);
    table->insert(QStringLiteral("gpsLongitudeInDegreesEast"), META_DATA_FIELD_GPS_LONGITUDE);
}

QList<const char*> RkMetaDataField::exiv2Keys() const
{
    switch (value()) {
    case META_DATA_FIELD_ORIGINAL_FILENAME:
        return {"Exif.Image.XPTitle", "Iptc.Application2.Caption", "Xmp.dc.title"};
    case META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION: return {"Xmp.dc.description"};
    case META_DATA_FIELD_KEYWORDS: return {"Iptc.Application2.Keywords", "Xmp.dc.subject", "Exif.Image.XPKeywords"};
    case META_DATA_FIELD_COPYRIGHT: return {"Exif.Image.Copyright", "Xmp.xmpRights.Owner"};
    case META_DATA_FIELD_AUTHOR: return {"Exif.Image.Artist", "Exif.Image.XPAuthor", "Iptc.Application2.Byline"};
    case META_DATA_FIELD_EXIF_USER_COMMENT:
        return {"Exif.Photo.UserComment", "Xmp.exif.UserComment", "Exif.Image.XPComment"};
    case META_DATA_FIELD_EXIF_SOFTWARE: return {"Exif.Image.Software", "Xmp.xmp.CreatorTool", "Xmp.dc.creator"};
    case META_DATA_FIELD_EXIF_MAKE: return {"Exif.Image.Make"};
    case META_DATA_FIELD_EXIF_MODEL: return {"Exif.Image.Model"};
    default: return {};
    }
}

bool RkMetaDataField::isStringValueField() const
{
    return value() != META_DATA_FIELD_NONE && value() != META_DATA_FIELD_GPS_LATITUDE
           && value() != META_DATA_FIELD_GPS_LONGITUDE;
}

bool RkMetaDataField::isGeoPositionArcField() const
{
    return value() == META_DATA_FIELD_GPS_LATITUDE || value() == META_DATA_FIELD_GPS_LONGITUDE;
}

