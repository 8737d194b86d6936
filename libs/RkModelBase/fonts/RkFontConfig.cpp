#include "RkFontConfig.h"

namespace {
const QString FONTTESTER = QStringLiteral("fonttester");
}

RkFontConfig::RkFontConfig() : RkXMLConfig(RkResourceFile(RESOURCE_FILE_DEFAULT), true) {}

bool RkFontConfig::onlyPretestedFontsAllowed() const
{
    return getBoolAttributeOfNode(FONTTESTER, QStringLiteral("onlyPretestedFontsAllowed"), false);
}

bool RkFontConfig::testNewFonts() const
{
    return getBoolAttributeOfNode(FONTTESTER, QStringLiteral("testNewFonts"), false);
}

bool RkFontConfig::readSupportedSpotColorFontsFromVurerodeFolder() const
{
    return getBoolAttributeOfNode(FONTTESTER, QStringLiteral("spotColorFontsFromResourceFolder"), true);
}

QString RkFontConfig::defaultSpotColorFontFallback() const
{
    return getAttributeOfNode(FONTTESTER, QStringLiteral("defaultSpotColorFontFallback"), QStringLiteral("Arezzo"));
}
