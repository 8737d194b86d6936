#pragma once

#include <QDebug>
#include <QFileInfo>
#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"
#include "RkKeyAccountDataType.h"

// The kinds of resource file, one bit each; 64 bits wide.
enum RkResourceFileTypeEnum : qint64 {
    RESOURCE_FILE_NONE = 0,
    RESOURCE_FILE_APPEARANCE = 1LL << 0,
    RESOURCE_FILE_ROZAVODERUVEVUR_CONFIG = 1LL << 1,
    RESOURCE_FILE_CURRENCIES = 1LL << 2,
    RESOURCE_FILE_CUSTOMER = 1LL << 4,
    RESOURCE_FILE_DEFAULT = 1LL << 5,
    RESOURCE_FILE_KEYACCOUNT = 1LL << 6,
    RESOURCE_FILE_LOCR = 1LL << 7,
    RESOURCE_FILE_RANKING = 1LL << 8,
    RESOURCE_FILE_SKINS = 1LL << 9,
    RESOURCE_FILE_VERSION = 1LL << 10,
    RESOURCE_FILE_FONTS_X11 = 1LL << 11,
    RESOURCE_FILE_PAYMENT_FILENAMES = 1LL << 12,
    RESOURCE_FILE_SHIPMENT_FILENAMES = 1LL << 13,
    RESOURCE_FILE_MOONPHASES = 1LL << 14,
    RESOURCE_FILE_DELIVERYTIMES = 1LL << 15,
    RESOURCE_FILE_GENERIC_PARTNERCODE_KEYACCOUNT = 1LL << 16,
    RESOURCE_FILE_GENERIC_KEYACCOUNTS = 1LL << 17,
    RESOURCE_FILE_ORDERINGDETAILS = 1LL << 18,
    RESOURCE_FILE_PNPARTICLES = 1LL << 19,
    RESOURCE_FILE_PRICES = 1LL << 20,
    RESOURCE_FILE_PRODUCTS = 1LL << 21,
    RESOURCE_FILE_RESOURCES = 1LL << 22,
    RESOURCE_FILE_TERMS = 1LL << 23,
    RESOURCE_FILE_PNPARTICLE_FILENAMES = 1LL << 24,
    RESOURCE_FILE_OSM_CONFIG = 1LL << 25,
    RESOURCE_FILE_ADDRESS_LAYOUTS = 1LL << 26,
    RESOURCE_FILE_CA_BUNDLE = 1LL << 27,
    // The kinds without a keyword; their users always set a file name.
    RESOURCE_FILE_CALENDAR_ENTRIES = 1LL << 28,
    RESOURCE_FILE_BOXSTYLES = 1LL << 29,
    RESOURCE_FILE_STARTSCREEN_DATA = 1LL << 30,
    RESOURCE_FILE_STARTSCREEN_DEBUG_DATA = 1LL << 31,
    RESOURCE_FILE_STARTSCREEN_INDEX = 1LL << 32,
    RESOURCE_FILE_MOTD = 1LL << 33,
    RESOURCE_FILE_LANGUAGES = 1LL << 34,
    RESOURCE_FILE_PAYMENT_LOGOS = 1LL << 35,
    RESOURCE_FILE_SHIPMENT_LOGOS = 1LL << 36,
};

// One file of the resource folder, named by its kind: base name (the kind's
// keyword unless a file name is set), suffix, sub-folder, whether the name
// carries the partner number and the protocol version, and whether an updated
// copy may live in the writable resource folder.
class RKCORE_EXPORT RkResourceFile : public RkEnumWrapper<RkResourceFileTypeEnum>
{
public:
    RkResourceFile(const RkResourceFileTypeEnum& type = RESOURCE_FILE_NONE);
    explicit RkResourceFile(const QString& keyword);
    RkResourceFile(const RkKeyAccountDataType& dataType);

    using RkEnumWrapper::setValue;
    void setValue(const RkKeyAccountDataType& dataType);
    void setFileName(const QString& name);

    QString suffix() const;
    QString subPath() const;
    bool isKeyAccountAndVersionDependent() const;
    bool canBeWritten() const;

    // Base name, partner and version part where the kind has one, suffix.
    QString fileName() const;
    // The file to read, or with writeable set the download destination.
    // thePrefix goes directly before the file name. The file need not exist.
    QFileInfo fileInfo(bool writeable, const QString& thePrefix) const;

    void fillTable(Table* table) const override;

private:
    static RkResourceFileTypeEnum typeOfDataType(const RkKeyAccountDataType& dataType);

    QString myFileName;
};

RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkResourceFile& file);
