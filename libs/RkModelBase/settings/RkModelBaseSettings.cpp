#include "RkModelBaseSettings.h"

#include <QDomDocument>

#include "RkBorderPosition.h"
#include "RkDistanceUnit.h"
#include "RkSettingsLock.h"

namespace {
const QString theDefaultDecorationKey = QStringLiteral("defaultDecoration");
const QString theAutoDecorationKey = QStringLiteral("AutoDecorationConfiguration");
const QString theQualityLightKey = QStringLiteral("ShowQualityLight");
const QString theRootName = QStringLiteral("root");
const QColor theFactoryBorderColor(QStringLiteral("#bbbbbb"));

RkDistance px(double internalUnits)
{
    return RkDistance(internalUnits, RkDistanceUnit(UNIT_PIXEL));
}

QDomElement parsedRoot(const QString& text, QDomDocument& document)
{
    // A text that does not parse leaves the document empty: its element is null.
    if (!document.setContent(text))
        document = QDomDocument();
    return document.documentElement();
}
} // namespace

const RkAngle RkModelBaseSettings::outDefaultShadowAngle(135);

RkModelBaseSettings::RkModelBaseSettings()
    : myShowQualityLight(theQualityLightKey, false, false), myAutoDecoration(AutoDecorationStyle),
      myAutoDecorationDefault(AutoDecorationStyle)
{
    loadSettings();
}

RkModelBaseSettings::~RkModelBaseSettings() = default;

void RkModelBaseSettings::setDefaultAreaDecoration(const RkAreaDecoration& decoration)
{
    myDefaultDecoration = decoration;
}

void RkModelBaseSettings::setDefaultBorderConfig(const RkBorderConfig& border)
{
    myDefaultDecoration.setBorderConfig(border);
}

void RkModelBaseSettings::setDefaultShadowConfig(const RkShadowConfig& shadow)
{
    myDefaultDecoration.setShadowConfig(shadow);
}

void RkModelBaseSettings::setCurrentAutoDecorationConfig(const RkAutoDecorationConfig& config)
{
    if (!(myAutoDecoration == config))
        myAutoDecoration = config;
}

void RkModelBaseSettings::setReleaseArtworkRestrictions(bool release)
{
    myReleaseArtworkRestrictions = release;
}

RkBorderConfig RkModelBaseSettings::factoryBorderConfig()
{
    return RkBorderConfig(theFactoryBorderColor, px(5), RkBorderPosition(BorderPositionOutside), false);
}

RkShadowConfig RkModelBaseSettings::factoryShadowConfig()
{
    return RkShadowConfig(false, px(40), outDefaultShadowAngle, 51, px(5), px(30));
}

RkCornersConfiguration RkModelBaseSettings::factoryCornersConfig()
{
    return RkCornersConfiguration();
}

double RkModelBaseSettings::factoryAlpha()
{
    return 1.0;
}

RkAreaDecoration RkModelBaseSettings::factoryDecoration()
{
    return RkAreaDecoration(factoryBorderConfig(), factoryShadowConfig(), factoryAlpha(), false, factoryCornersConfig());
}

void RkModelBaseSettings::resetFactoryDefaults(const RkAreaDecorationPart& parts)
{
    const int bits = int(parts.value());
    if (bits & DecorationPartBorder)
        setDefaultBorderConfig(factoryBorderConfig());
    if (bits & DecorationPartShadow)
        setDefaultShadowConfig(factoryShadowConfig());
    if (bits & DecorationPartAlpha)
        myDefaultDecoration.setAlpha(factoryAlpha());
    if (bits & DecorationPartCorner)
        myDefaultDecoration.setCornersConfiguration(factoryCornersConfig());
}

void RkModelBaseSettings::fixShadowDefaults()
{
    const RkShadowConfig oldA(true, px(20), outDefaultShadowAngle, 128, px(2), px(20));
    const RkShadowConfig oldB(true, px(20), outDefaultShadowAngle, 128, px(4), px(60));
    RkShadowConfig current(true, px(40), outDefaultShadowAngle, 51, px(5), px(30));
    RkShadowConfig shadow = defaultShadowConfig();
    const bool enabled = shadow.enabled();
    shadow.setEnabled(true);
    if (shadow == oldA || shadow == oldB) {
        current.setEnabled(enabled);
        setDefaultShadowConfig(current);
    }
}

RkAreaDecoration RkModelBaseSettings::readOlderDecorationKeys()
{
    const RkDistanceUnit pixel(UNIT_PIXEL);
    const RkDistance width = readDistance(QStringLiteral("defaultBorderWidth"), pixel, 5.0);
    const QString positionText = value(QStringLiteral("defaultBorderPosition"), QString());
    RkBorderPosition position;
    if (!positionText.isEmpty()) {
        position = RkBorderPosition(positionText);
    } else {
        const RkDistance offset = readDistance(QStringLiteral("defaultBorderOffset"), pixel, -width);
        position = RkBorderPosition::fromOffset(offset, width);
    }
    const bool borderEnabled = readBoolEntry(QStringLiteral("defaultBorderIsEnabled"), false);
    const QColor color = readColorEntry(QStringLiteral("defaultBorderColor"), theFactoryBorderColor);
    const RkBorderConfig border(color, width, position, borderEnabled);

    const RkDistance overhang = readDistance(QStringLiteral("shadowWidthInMM"), RkDistanceUnit(UNIT_MM), 3.0);
    const RkDistance blur = readDistance(QStringLiteral("shadowBlur"), pixel, 5.0);
    const int intensity = readNumEntry(QStringLiteral("shadowIntensity"), 51);
    const RkAngle angle(readNumEntry(QStringLiteral("shadowAngle"), 135));
    const RkDistance distance = readDistance(QStringLiteral("shadowDistance"), pixel, 40.0);
    const bool shadowEnabled = readBoolEntry(QStringLiteral("shadowEnabled"), false);
    RkShadowConfig shadow(shadowEnabled, distance, angle, intensity, blur, overhang);
    if (!shadow.isValid()) {
        shadow.setDistance(px(-1));
        shadow.setEnabled(false);
    }

    QDomDocument cornerDocument;
    const RkCornersConfiguration corners = RkCornersConfiguration::createFromXML(
        parsedRoot(value(QStringLiteral("cornerConfig"), QString()), cornerDocument));
    const double alpha = readDoubleEntry(QStringLiteral("alpha"), 1.0);
    return RkAreaDecoration(border, shadow, alpha, false, corners);
}

void RkModelBaseSettings::loadSettings()
{
    RkSettingsLock lock;
    const QString stored = value(theDefaultDecorationKey, QString());
    if (!stored.isEmpty()) {
        QDomDocument document;
        myDefaultDecoration = RkAreaDecoration::createFromXml(parsedRoot(stored, document));
    } else {
        myDefaultDecoration = readOlderDecorationKeys();
    }
    const RkAutoDecorationConfig mode(value(theAutoDecorationKey, myAutoDecorationDefault.encode(), true));
    setCurrentAutoDecorationConfig(mode);
    load(&myShowQualityLight);
}

void RkModelBaseSettings::saveSettings()
{
    RkSettingsLock lock;
    save(myShowQualityLight);
    // Written into the program's group, where it is read first: a top-level
    // value would stay hidden behind an older one of the group.
    writeEntry(theAutoDecorationKey, myAutoDecoration.encode(), true);
    QDomDocument document;
    QDomElement root = document.createElement(theRootName);
    document.appendChild(root);
    myDefaultDecoration.toXml(root);
    writeEntry(theDefaultDecorationKey, document.toString(-1));
}

void RkModelBaseSettings::applyStartupRuleInternal(int rule)
{
    RkSettingsLock lock;
    if (rule != shadowFixStartupRule)
        return;
    fixShadowDefaults();
    saveSettings();
}

void RkModelBaseSettings::setShowQualityLight(bool show)
{
    if (!myShowQualityLight.setValue(show))
        return;
    saveSettings();
    Q_EMIT showQualityLightChanged();
}

void RkModelBaseSettings::replaceDefaultAreaDecoration(const RkAreaDecoration& theDecoration,
                                                       const RkAreaDecorationPart& theInterestingPart)
{
    myDefaultDecoration.updateValues(theDecoration, theInterestingPart);
    saveSettings();
}
