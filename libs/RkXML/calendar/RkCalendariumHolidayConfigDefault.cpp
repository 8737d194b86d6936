#include "RkCalendariumHolidayConfigDefault.h"

#include <QDomDocument>
#include <QFile>

#include "RkDirectoryConfig.h"
#include "RkXMLBuilder.h"
#include "RkXMLLoader.h"

RkCalendariumHolidayConfigDefault::RkCalendariumHolidayConfigDefault()
{
    load();
}

RkCalendariumHolidayConfigDefault::~RkCalendariumHolidayConfigDefault() = default;

void RkCalendariumHolidayConfigDefault::setDefaultConfig(const RkCalendariumHolidayConfig& config)
{
    myConfig = config;
    save();
}

void RkCalendariumHolidayConfigDefault::setFeature(const RkCalendariumFeatures& features, bool on)
{
    myConfig.setFeature(features, on);
    save();
}

QFileInfo RkCalendariumHolidayConfigDefault::file() const
{
    return QFileInfo(
        RkDirectoryConfig::instance()->versionIndependentWritableResource(QStringLiteral("calendarium_config.xml")));
}

void RkCalendariumHolidayConfigDefault::load()
{
    const QDomElement root = RkXMLLoader::loadDocumentElement(file());
    if (root.isNull()) {
        myConfig = RkCalendariumHolidayConfig();
        return;
    }
    myConfig.readFromXML(root);
    // What a calendar shows of holidays and entries is chosen per calendar;
    // the default keeps only the language, region and the other options.
    for (RkCalendariumFeaturesEnum feature : {CALENDARIUM_FEATURE_PERSONAL_ENTRIES, CALENDARIUM_FEATURE_HOLIDAYS,
                                              CALENDARIUM_FEATURE_HOLIDAY_COLORS, CALENDARIUM_FEATURE_VACATIONS})
        myConfig.setFeature(feature, false);
}

void RkCalendariumHolidayConfigDefault::save()
{
    QDomDocument document;
    RkXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = document.createElement(QStringLiteral("default"));
    document.appendChild(root);
    myConfig.writeToXML(root);
    QFile out(file().absoluteFilePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    out.write(document.toByteArray(2));
    out.close();
}
