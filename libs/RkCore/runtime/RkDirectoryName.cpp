#include "RkDirectoryName.h"

RkDirectoryName::RkDirectoryName(const RkDirectoryNameEnum& value) : RkEnumWrapper(value) {}

RkDirectoryName::RkDirectoryName(const QString& text) : RkEnumWrapper(RkDirectoryNameEnum(0))
{
    setValue(text);
}

QString RkDirectoryName::name() const
{
    return name(value());
}

QString RkDirectoryName::name(const RkDirectoryNameEnum& value)
{
    // Built once, thread-safely, and only read afterwards.
    static const RkLookUpTable<RkDirectoryNameEnum, QString> myTexts = initNames();
    return myTexts.lookUp(value);
}

RkLookUpTable<RkDirectoryNameEnum, QString> RkDirectoryName::initNames()
{
    const QMap<RkDirectoryNameEnum, QString> texts{
        {DIRECTORY_CATEGORIES, QStringLiteral("categories")},
        {DIRECTORY_DECORATIONS, QStringLiteral("decorations")},
        {DIRECTORY_STYLES, QStringLiteral("styles-v2")},
        {DIRECTORY_BACKGROUNDS, QStringLiteral("backgrounds")},
        {DIRECTORY_BOXSTYLES, QStringLiteral("boxstyles")},
        {DIRECTORY_VURERODE, QStringLiteral("/vurerode/")},
        {DIRECTORY_LAYOUTCOLLECTIONS, QStringLiteral("layoutcollections")},
        {DIRECTORY_STARTSCREEN_HTML, QStringLiteral("/startscreen/html")},
        {DIRECTORY_STARTSCREEN_MOTD, QStringLiteral("/startscreen/motd")},
        {DIRECTORY_STARTSCREEN_PNP, QStringLiteral("/startscreen/html/pnp/")},
        {DIRECTORY_FOTOORDER, QStringLiteral("/fotoorder/")},
        {DIRECTORY_SHOPCART, QStringLiteral("/shopcart/")},
        {DIRECTORY_THUMBNAILS, QStringLiteral("thumbnails/")},
        {DIRECTORY_ZEP, QStringLiteral("zep/")},
        {DIRECTORY_PRODUCTS, QStringLiteral("products")},
        {DIRECTORY_THEMATIC_TRANSLATIONS, QStringLiteral("thematictranslations")},
        {DIRECTORY_SVG_CALENDARS, QStringLiteral("SVGCalendars")},
        {DIRECTORY_SVG_TEMPLATES, QStringLiteral("SVGTemplates")},
        {DIRECTORY_SVG_PLAYING_CARDS, QStringLiteral("SVGPlayingCards")},
        {DIRECTORY_LOCALES, QStringLiteral("locales")},
        {DIRECTORY_HTML, QStringLiteral("/html")},
        {DIRECTORY_PYRREL, QStringLiteral("/pyrrel")},
    };
    return RkLookUpTable<RkDirectoryNameEnum, QString>(texts, QString());
}

void RkDirectoryName::fillTable(RkEnumToStringTable<RkDirectoryNameEnum>*) const {}
