#include "RkResourceFile.h"

#include "RkDirectoryConfig.h"
#include "RkDirectoryName.h"
#include "RkKeyAccount.h"
#include "RkLocaleAndTranslationManager.h"
#include "RkVersionConfig.h"

RkResourceFile::RkResourceFile(const RkResourceFileTypeEnum& type) : RkEnumWrapper(type) {}

RkResourceFile::RkResourceFile(const QString& keyword) : RkEnumWrapper(RESOURCE_FILE_NONE)
{
    setValue(decodeOneElement(keyword));
}

RkResourceFile::RkResourceFile(const RkKeyAccountDataType& dataType) : RkEnumWrapper(typeOfDataType(dataType)) {}

void RkResourceFile::setValue(const RkKeyAccountDataType& dataType)
{
    setValue(typeOfDataType(dataType));
}

void RkResourceFile::setFileName(const QString& name)
{
    myFileName = name;
}

RkResourceFileTypeEnum RkResourceFile::typeOfDataType(const RkKeyAccountDataType& dataType)
{
    switch (dataType.value()) {
    case KEYACCOUNT_DATA_ORDERING_DETAILS:
        return RESOURCE_FILE_ORDERINGDETAILS;
    case KEYACCOUNT_DATA_PRODUCTS:
        return RESOURCE_FILE_PRODUCTS;
    case KEYACCOUNT_DATA_PRICES:
        return RESOURCE_FILE_PRICES;
    case KEYACCOUNT_DATA_DELIVERY_TIMES:
        return RESOURCE_FILE_DELIVERYTIMES;
    case KEYACCOUNT_DATA_TERMS:
        return RESOURCE_FILE_TERMS;
    case KEYACCOUNT_DATA_RELOADABLE_RESOURCES:
        return RESOURCE_FILE_RESOURCES;
    case KEYACCOUNT_DATA_GENERIC_KEYACCOUNTS:
        return RESOURCE_FILE_GENERIC_KEYACCOUNTS;
    case KEYACCOUNT_DATA_GENERIC_PARTNERCODE_KEYACCOUNT:
        return RESOURCE_FILE_GENERIC_PARTNERCODE_KEYACCOUNT;
    case KEYACCOUNT_DATA_PNP_ARTICLES:
        return RESOURCE_FILE_PNPARTICLES;
    default:
        return RESOURCE_FILE_NONE;
    }
}

void RkResourceFile::fillTable(Table* table) const
{
    table->insert(QString(), RESOURCE_FILE_NONE);
    table->insert(QStringLiteral("appearance"), RESOURCE_FILE_APPEARANCE);
    table->insert(QStringLiteral("rozaVodeRuvevurConfig"), RESOURCE_FILE_ROZAVODERUVEVUR_CONFIG);
    table->insert(QStringLiteral("currencies"), RESOURCE_FILE_CURRENCIES);
    table->insert(QStringLiteral("customer"), RESOURCE_FILE_CUSTOMER);
    table->insert(QStringLiteral("default"), RESOURCE_FILE_DEFAULT);
    table->insert(QStringLiteral("keyaccount"), RESOURCE_FILE_KEYACCOUNT);
    table->insert(QStringLiteral("locr"), RESOURCE_FILE_LOCR);
    table->insert(QStringLiteral("ranking"), RESOURCE_FILE_RANKING);
    table->insert(QStringLiteral("skins"), RESOURCE_FILE_SKINS);
    table->insert(QStringLiteral("version"), RESOURCE_FILE_VERSION);
    table->insert(QStringLiteral("fonts-x11"), RESOURCE_FILE_FONTS_X11);
    // Both icon lists are written "filenames"; reading it gives the later one.
    table->insert(QStringLiteral("filenames"), RESOURCE_FILE_PAYMENT_FILENAMES);
    table->insert(QStringLiteral("filenames"), RESOURCE_FILE_SHIPMENT_FILENAMES);
    table->insert(QStringLiteral("moonphases"), RESOURCE_FILE_MOONPHASES);
    table->insert(QStringLiteral("deliverytimes"), RESOURCE_FILE_DELIVERYTIMES);
    table->insert(QStringLiteral("genericpartnercodekeyaccount"), RESOURCE_FILE_GENERIC_PARTNERCODE_KEYACCOUNT);
    table->insert(QStringLiteral("generickeyaccounts"), RESOURCE_FILE_GENERIC_KEYACCOUNTS);
    table->insert(QStringLiteral("orderingdetails"), RESOURCE_FILE_ORDERINGDETAILS);
    table->insert(QStringLiteral("pnparticles"), RESOURCE_FILE_PNPARTICLES);
    table->insert(QStringLiteral("prices"), RESOURCE_FILE_PRICES);
    table->insert(QStringLiteral("products"), RESOURCE_FILE_PRODUCTS);
    table->insert(QStringLiteral("resources"), RESOURCE_FILE_RESOURCES);
    table->insert(QStringLiteral("terms"), RESOURCE_FILE_TERMS);
    table->insert(QStringLiteral("pnparticle-filenames"), RESOURCE_FILE_PNPARTICLE_FILENAMES);
    table->insert(QStringLiteral("osm_config"), RESOURCE_FILE_OSM_CONFIG);
    table->insert(QStringLiteral("address-layouts"), RESOURCE_FILE_ADDRESS_LAYOUTS);
    table->insert(QStringLiteral("zep-ca-bundle"), RESOURCE_FILE_CA_BUNDLE);
    table->insert(QStringLiteral("boxstyles"), RESOURCE_FILE_BOXSTYLES);
    table->insert(QStringLiteral("index"), RESOURCE_FILE_STARTSCREEN_INDEX);
    table->insert(QStringLiteral("motd"), RESOURCE_FILE_MOTD);
    table->insert(QStringLiteral("languages"), RESOURCE_FILE_LANGUAGES);
    table->insert(QStringLiteral("payment-logos"), RESOURCE_FILE_PAYMENT_LOGOS);
    table->insert(QStringLiteral("shipment-logos"), RESOURCE_FILE_SHIPMENT_LOGOS);
    table->myDefaultEnum = RESOURCE_FILE_NONE;
}

QString RkResourceFile::suffix() const
{
    switch (value()) {
    case RESOURCE_FILE_STARTSCREEN_DEBUG_DATA:
        return QStringLiteral("json.dbg");
    case RESOURCE_FILE_STARTSCREEN_INDEX:
        return QStringLiteral("html");
    case RESOURCE_FILE_OSM_CONFIG:
    case RESOURCE_FILE_ADDRESS_LAYOUTS:
    case RESOURCE_FILE_LANGUAGES:
    case RESOURCE_FILE_PAYMENT_LOGOS:
    case RESOURCE_FILE_SHIPMENT_LOGOS:
        return QStringLiteral("zip");
    case RESOURCE_FILE_CA_BUNDLE:
        return QStringLiteral("crt");
    case RESOURCE_FILE_BOXSTYLES:
    case RESOURCE_FILE_STARTSCREEN_DATA:
        return QStringLiteral("json");
    default:
        return QStringLiteral("xml");
    }
}

QString RkResourceFile::subPath() const
{
    // The partner's and version's own files, and the box styles, are kept per language.
    if (isKeyAccountAndVersionDependent() || value() == RESOURCE_FILE_BOXSTYLES)
        return RkDirectoryName::name(DIRECTORY_LOCALES) + QLatin1Char('/')
            + RkLocaleAndTranslationManager::instance()->name();
    switch (value()) {
    case RESOURCE_FILE_APPEARANCE:
    case RESOURCE_FILE_ROZAVODERUVEVUR_CONFIG:
    case RESOURCE_FILE_CURRENCIES:
    case RESOURCE_FILE_CUSTOMER:
    case RESOURCE_FILE_DEFAULT:
    case RESOURCE_FILE_KEYACCOUNT:
    case RESOURCE_FILE_LOCR:
    case RESOURCE_FILE_RANKING:
    case RESOURCE_FILE_VERSION:
        return QStringLiteral("config");
    case RESOURCE_FILE_SKINS:
        return QStringLiteral("guiwidgets/css");
    case RESOURCE_FILE_PAYMENT_FILENAMES:
        return QStringLiteral("icons/payment");
    case RESOURCE_FILE_SHIPMENT_FILENAMES:
        return QStringLiteral("icons/shipment");
    case RESOURCE_FILE_CALENDAR_ENTRIES:
        return QStringLiteral("calendarentries");
    case RESOURCE_FILE_STARTSCREEN_DATA:
    case RESOURCE_FILE_STARTSCREEN_DEBUG_DATA:
    case RESOURCE_FILE_STARTSCREEN_INDEX:
        return RkDirectoryName::name(DIRECTORY_STARTSCREEN_HTML);
    case RESOURCE_FILE_MOTD:
        return RkDirectoryName::name(DIRECTORY_STARTSCREEN_MOTD);
    default:
        return QString();
    }
}

bool RkResourceFile::isKeyAccountAndVersionDependent() const
{
    switch (value()) {
    case RESOURCE_FILE_DELIVERYTIMES:
    case RESOURCE_FILE_GENERIC_PARTNERCODE_KEYACCOUNT:
    case RESOURCE_FILE_GENERIC_KEYACCOUNTS:
    case RESOURCE_FILE_ORDERINGDETAILS:
    case RESOURCE_FILE_PNPARTICLES:
    case RESOURCE_FILE_PRICES:
    case RESOURCE_FILE_PRODUCTS:
    case RESOURCE_FILE_RESOURCES:
    case RESOURCE_FILE_TERMS:
        return true;
    default:
        return false;
    }
}

bool RkResourceFile::canBeWritten() const
{
    if (isKeyAccountAndVersionDependent())
        return true;
    switch (value()) {
    case RESOURCE_FILE_FONTS_X11:
    case RESOURCE_FILE_PNPARTICLE_FILENAMES:
    case RESOURCE_FILE_OSM_CONFIG:
    case RESOURCE_FILE_ADDRESS_LAYOUTS:
    case RESOURCE_FILE_CALENDAR_ENTRIES:
    case RESOURCE_FILE_BOXSTYLES:
    case RESOURCE_FILE_STARTSCREEN_DEBUG_DATA:
    case RESOURCE_FILE_MOTD:
    case RESOURCE_FILE_LANGUAGES:
    case RESOURCE_FILE_PAYMENT_LOGOS:
    case RESOURCE_FILE_SHIPMENT_LOGOS:
        return true;
    default:
        return false;
    }
}

QString RkResourceFile::fileName() const
{
    QString name = myFileName.isEmpty() ? encode() : myFileName;
    if (isKeyAccountAndVersionDependent()) {
        // The partner lists belong to the installed configuration, not to the
        // partner chosen for this run.
        const bool partnerList =
            value() == RESOURCE_FILE_GENERIC_PARTNERCODE_KEYACCOUNT || value() == RESOURCE_FILE_GENERIC_KEYACCOUNTS;
        const RkKeyAccountId keyAccount = partnerList ? RkKeyAccount::instance()->keyAccountIdFromXML()
                                                      : RkKeyAccount::instance()->keyAccountId();
        name += QStringLiteral("-%1-%2").arg(keyAccount.id()).arg(RkVersionConfig::instance()->dravoProtocolVersion());
    }
    return name + QLatin1Char('.') + suffix();
}

QFileInfo RkResourceFile::fileInfo(bool writeable, const QString& thePrefix) const
{
    const QString relativePath = QLatin1Char('/') + subPath() + QLatin1Char('/') + thePrefix + fileName();
    const RkDirectoryConfig* directories = RkDirectoryConfig::instance();
    const QFileInfo shipped(directories->resourcePath() + relativePath);
    if (directories->weAreAUnitTest() || !directories->useWriteableResourceDir() || !canBeWritten())
        return shipped;
    const QFileInfo writeableFile(directories->writeableResourcePath() + relativePath);
    if (writeable)
        return writeableFile;
    return directories->mostCurrentResource(shipped, writeableFile);
}

QDebug operator<<(QDebug debug, const RkResourceFile& file)
{
    QDebugStateSaver saver(debug);
    debug << file.encode();
    return debug;
}
