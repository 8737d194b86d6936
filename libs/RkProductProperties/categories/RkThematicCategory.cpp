#include "RkThematicCategory.h"

#include <QCoreApplication>

#include "RkDirectoryConfig.h"
#include "RkThematicCategoryRegistry.h"
#include "RkThematicCategorySet.h"
#include "RkThematicCategoryTranslationRegistry.h"
#include "RkXMLLoader.h"

#define RK_CATEGORY_ONCE(name, text)                                              \
    RkThematicCategory RkThematicCategory::name()                                 \
    {                                                                             \
        static const RkThematicCategory theCategory(QStringLiteral(text));        \
        return theCategory;                                                       \
    }
#define RK_CATEGORY_EACH_CALL(name, text)                                         \
    RkThematicCategory RkThematicCategory::name()                                 \
    {                                                                             \
        return RkThematicCategory(QStringLiteral(text));                          \
    }

RkThematicCategory::RkThematicCategory(const QString& text)
    : myKey(RkThematicCategoryRegistry::instance()->key(text))
{
}

QString RkThematicCategory::internalName() const
{
    return RkThematicCategoryRegistry::instance()->internalName(myKey);
}

QString RkThematicCategory::visibleName() const
{
    return RkThematicCategoryRegistry::instance()->visibleName(myKey);
}

void RkThematicCategory::setVisibleName(const QString& text)
{
    RkThematicCategoryRegistry::instance()->setVisibleName(myKey, text);
}

bool RkThematicCategory::isEmpty() const
{
    return internalName().isEmpty();
}

RkThematicCategory RkThematicCategory::categoryAll()
{
    static const RkThematicCategory theCategory(allText());
    return theCategory;
}

RK_CATEGORY_ONCE(recycleBin, "Papierkorb")
RK_CATEGORY_ONCE(colorsCategory, "Farben")
RK_CATEGORY_ONCE(newInstalledCategory, "category-last-downloaded")
RK_CATEGORY_ONCE(flatColor, "category-colours")
RK_CATEGORY_ONCE(favourites, "Favoriten")
RK_CATEGORY_ONCE(suggestedByAI, "Passend zu Ihren Fotos")
RK_CATEGORY_ONCE(matchingToFlyleaf, "Passend zur Einband-Innenseite")
RK_CATEGORY_EACH_CALL(layoutLargeArea, "large")
RK_CATEGORY_EACH_CALL(layoutFullArea, "full")
RK_CATEGORY_EACH_CALL(layoutTop, "Oben")
RK_CATEGORY_EACH_CALL(layoutCentered, "Zentriert")
RK_CATEGORY_EACH_CALL(layoutWideMargin, "Breiter Rand")
RK_CATEGORY_EACH_CALL(layoutQuadratic, "Quadratisch")
RK_CATEGORY_EACH_CALL(layoutMiddle, "Mittig")
RK_CATEGORY_EACH_CALL(layoutElegant, "Elegant")
RK_CATEGORY_EACH_CALL(layoutClassic, "Klassisch")
RK_CATEGORY_ONCE(userLayouts, "Meine Layouts")
RK_CATEGORY_ONCE(userCliparts, "Meine Cliparts")
RK_CATEGORY_ONCE(userMaskFrames, "Meine Rahmen")
RK_CATEGORY_ONCE(userMask, "Meine Masken")
RK_CATEGORY_ONCE(userBookStyles, "Meine Buchvorlagen")
RK_CATEGORY_ONCE(gold, "Gold")
RK_CATEGORY_ONCE(roseGold, "Roségold")
RK_CATEGORY_ONCE(silver, "Silber")
RK_CATEGORY_ONCE(silverInk, "Metallic Effekt")
RK_CATEGORY_ONCE(emboss, "Effektlack")
RK_CATEGORY_ONCE(fitsToSpotColor, "Stile mit gewählter Veredelung")
RK_CATEGORY_ONCE(category0, "0")
RK_CATEGORY_ONCE(category1, "1")
RK_CATEGORY_ONCE(category2, "2")
RK_CATEGORY_EACH_CALL(fitsToStyleV2Category, "category-fits-to-styleV2")
RK_CATEGORY_EACH_CALL(linnenCapable, "feature-linnen-capable")
RK_CATEGORY_EACH_CALL(pseudoCategoryInverted, "pseudo-category-inverted")
RK_CATEGORY_ONCE(multiColor, "Multicolor")
RK_CATEGORY_ONCE(frames, "InterneRahmen")
RK_CATEGORY_ONCE(passpartouts, "InterneMasken")

bool RkThematicCategory::isCategoryAll() const { return *this == categoryAll(); }
bool RkThematicCategory::isRecycleBin() const { return *this == recycleBin(); }
bool RkThematicCategory::isFavourite() const { return *this == favourites(); }
bool RkThematicCategory::isSuggestedByAI() const { return *this == suggestedByAI(); }

bool RkThematicCategory::isUserCategory() const
{
    return *this == userCliparts() || *this == userMaskFrames() || *this == userMask() || *this == userBookStyles()
        || *this == userLayouts();
}

bool RkThematicCategory::isSpotColorCategory() const
{
    return *this == gold() || *this == silver() || *this == emboss() || *this == roseGold() || *this == silverInk();
}

bool RkThematicCategory::isPrimaryCategory() const
{
    return *this == passpartouts() || *this == frames();
}

bool RkThematicCategory::isSmartLayoutCategory() const
{
    return RkThematicCategorySet::allSmartLayoutCategories().contains(*this);
}

QString RkThematicCategory::allText()
{
    return QCoreApplication::translate("RkThematicCategory", "Alle anzeigen");
}

QString RkThematicCategory::multiColorBackgroundCategoryName() { return QStringLiteral("Multicolor"); }
QString RkThematicCategory::framesInternalCategoryName() { return QStringLiteral("InterneRahmen"); }
QString RkThematicCategory::passepartoutInternalCategoryName() { return QStringLiteral("InterneMasken"); }

QString RkThematicCategory::flatColorBackgroundCategoryName()
{
    return RkThematicCategoryTranslationRegistry::instance()->humanReadable(RkThematicCategory(QStringLiteral("Farben")));
}

bool RkThematicCategory::compareAlphabetically(const RkThematicCategory& a, const RkThematicCategory& b)
{
    QString nameA = a.visibleName();
    QString nameB = b.visibleName();
    if (a.isUserCategory())
        nameB.prepend(QLatin1Char('_'));
    if (b.isUserCategory())
        nameA.prepend(QLatin1Char('_'));
    return nameA < nameB;
}

QHash<QString, QColor> RkThematicCategory::readColorsXML()
{
    QHash<QString, QColor> colors;
    const QDomElement root =
        RkXMLLoader::loadDocumentElement(QFileInfo(RkDirectoryConfig::instance()->resource(QStringLiteral("colors.xml"))));
    const QDomNodeList entries = root.elementsByTagName(QStringLiteral("color"));
    for (int i = 0; i < entries.size(); ++i) {
        const QDomElement entry = entries.at(i).toElement();
        const QString rgb = entry.attribute(QStringLiteral("rgb"));
        colors.insert(entry.attribute(QStringLiteral("name")), rgb.isEmpty() ? QColor() : QColor::fromString(rgb));
    }
    return colors;
}

QColor RkThematicCategory::color(const QString& name)
{
    static const QHash<QString, QColor> theColors = readColorsXML();
    const auto it = theColors.constFind(name);
    if (it != theColors.constEnd() && it.value().isValid())
        return it.value();
    if (name.size() >= 10)
        return theColors.value(name.left(name.size() - 9));
    return QColor();
}

QColor RkThematicCategory::color() const
{
    return color(internalName());
}

QString RkThematicCategory::colorSortKey() const
{
    const QColor c = color();
    int h = 0;
    int s = 0;
    int v = 0;
    if (c.isValid())
        c.getHsv(&h, &s, &v);
    const int group = s <= 39 ? 2 : (h < 0 ? 1 : 3);
    if (h < 0)
        h = 0;
    return QStringLiteral("%1%2%3%4")
        .arg(group)
        .arg(h, 2, 16, QLatin1Char(' '))
        .arg(s, 2, 16, QLatin1Char(' '))
        .arg(v, 2, 16, QLatin1Char(' '));
}

const QHash<RkSpotColorEnum, RkThematicCategory>& RkThematicCategory::spotColorHash()
{
    static const QHash<RkSpotColorEnum, RkThematicCategory> theHash{
        {SpotColorNone, RkThematicCategory()},     {SpotColorDigitalEmbossing, emboss()},
        {SpotColorGoldFoil, gold()},               {SpotColorSilverFoil, silver()},
        {SpotColorRoseFoil, roseGold()},           {SpotColorSilverInk, silverInk()},
    };
    return theHash;
}

RkThematicCategory RkThematicCategory::fromSpotColor(const RkSpotColor& spotColor)
{
    return spotColorHash().value(spotColor.value());
}

RkSpotColor RkThematicCategory::toSpotColor() const
{
    const auto& hash = spotColorHash();
    for (auto it = hash.constBegin(); it != hash.constEnd(); ++it)
        if (it.value() == *this)
            return RkSpotColor(it.key());
    return RkSpotColor(SpotColorNone);
}

bool colorLessThan(const RkThematicCategory& a, const RkThematicCategory& b)
{
    return a.colorSortKey() < b.colorSortKey();
}

QDebug operator<<(QDebug debug, const RkThematicCategory& category)
{
    debug << "Category name: " << category.internalName() << "visible name: " << category.visibleName();
    return debug;
}
