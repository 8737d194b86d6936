#include "RkFontSettings.h"

#include <QDomDocument>

#include "RkFontCreator.h"
#include "RkSettingsLock.h"
#include "RkXMLBuilder.h"

namespace {
const QString FAVORITES = QStringLiteral("Font_Favorites");
const QString USER_TEXT_FORMAT = QStringLiteral("UserTextFormat");
constexpr int MAXIMUM_FAVORITES = 5;
} // namespace

RkFontSettings::RkFontSettings()
    : myFormat(factoryDefaultTextFormat()),
      myDefaultSpineFormat(myFormat),
      myDefaultTitleFormat(myFormat),
      myUserTextFormat(myFormat),
      myUserTextFormatSetting(USER_TEXT_FORMAT, textFormatToString(myFormat), false)
{
    loadSettings();
}

RkTextFormat RkFontSettings::factoryDefaultTextFormat() const
{
    const RkFontCreator* creator = RkFontCreator::instance();
    const QFont sized = creator->createFont(creator->defaultFontFamily(), 12);
    QFont font = creator->createFont(sized.family(), -1);
    font.setPointSize(sized.pointSize());
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    RkTextFormat format;
    format.setFGColor(Qt::black);
    format.setBGColor(Qt::transparent);
    format.setAlignment(Qt::AlignLeft);
    format.setFont(font);
    format.setOutlineConfig(RkOutlineConfig(QColor(Qt::transparent), RkDistance(0, UNIT_PIXEL)));
    format.setIndentMargin(RkDistance(5.0, UNIT_PIXEL));
    return format;
}

QString RkFontSettings::textFormatToString(const RkTextFormat& format) const
{
    QDomDocument document;
    QDomElement root = RkXMLBuilder::buildRootElement(document, QStringLiteral("textformat"));
    format.buildXML(root, QString());
    return document.toString(1);
}

RkTextFormat RkFontSettings::stringToTextFormat(const QString& text) const
{
    QDomDocument document;
    document.setContent(text);
    return RkTextFormat(document.documentElement(), QString());
}

void RkFontSettings::loadSettings()
{
    RkSettingsLock lock;
    myFavoriteFonts = readStringListEntry(FAVORITES, false);
    load(&myUserTextFormatSetting);
    myUserTextFormat = stringToTextFormat(myUserTextFormatSetting.value());
    myFormat = myUserTextFormat;
    myDefaultTitleFormat = myUserTextFormat;
    myDefaultSpineFormat = myUserTextFormat;
}

void RkFontSettings::saveSettings()
{
    RkSettingsLock lock;
    writeEntry(FAVORITES, myFavoriteFonts, false);
    save(myUserTextFormatSetting);
}

void RkFontSettings::setFormat(const RkTextFormat& format)
{
    myFormat = format;
    saveSettings();
}

void RkFontSettings::setUserTextFormat(const RkTextFormat& format)
{
    myUserTextFormat = format;
    myUserTextFormatSetting.setValue(textFormatToString(format));
    saveSettings();
}

RkTextFormat RkFontSettings::resetUserFormatToFactoryDefault()
{
    setUserTextFormat(factoryDefaultTextFormat());
    return myFormat;
}

void RkFontSettings::addFavoriteFont(const QString& family)
{
    if (family.isEmpty() || (!myFavoriteFonts.isEmpty() && myFavoriteFonts.last() == family))
        return;
    myFavoriteFonts.removeAll(family);
    myFavoriteFonts.append(family);
    while (myFavoriteFonts.size() > MAXIMUM_FAVORITES)
        myFavoriteFonts.removeFirst();
    Q_EMIT favoriteFontsChanged(myFavoriteFonts);
    saveSettings();
}
