#include "RkThematicCategorySet.h"

#include <QCoreApplication>

#include "RkXMLBuilder.h"

RkThematicCategorySet::RkThematicCategorySet(const QList<RkThematicCategory>& list)
{
    for (const RkThematicCategory& category : list)
        insertOnlyOnce(category);
}

RkThematicCategorySet::RkThematicCategorySet(const RkThematicCategory& category)
{
    insertOnlyOnce(category);
}

RkThematicCategorySet::RkThematicCategorySet(const QStringList& texts)
{
    for (const QString& text : texts)
        insertOnlyOnce(RkThematicCategory(text));
}

RkThematicCategorySet::RkThematicCategorySet(std::initializer_list<RkThematicCategory> list)
{
    for (const RkThematicCategory& category : list)
        insert(category);
}

RkThematicCategorySet RkThematicCategorySet::buildFromCSV(const QString& text)
{
    RkThematicCategorySet set;
    for (const QString& part : text.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive))
        if (!part.isEmpty())
            set.insert(RkThematicCategory(part));
    return set;
}

RkThematicCategorySet RkThematicCategorySet::fromSpotColors(const QList<RkSpotColor>& spotColors)
{
    RkThematicCategorySet set;
    for (const RkSpotColor& spotColor : spotColors)
        set.insert(RkThematicCategory::fromSpotColor(spotColor));
    return set;
}

RkThematicCategorySet RkThematicCategorySet::allCategorySet()
{
    return RkThematicCategorySet{RkThematicCategory::categoryAll()};
}

RkThematicCategorySet RkThematicCategorySet::createRecycleBinCategory()
{
    return RkThematicCategorySet{RkThematicCategory::recycleBin()};
}

RkThematicCategorySet RkThematicCategorySet::specialCategories()
{
    static const RkThematicCategorySet theSet{
        RkThematicCategory::categoryAll(), RkThematicCategory::recycleBin(),   RkThematicCategory::multiColor(),
        RkThematicCategory::favourites(),  RkThematicCategory::passpartouts(), RkThematicCategory::frames()};
    return theSet;
}

RkThematicCategorySet RkThematicCategorySet::allKnownSpotColorCategoriesSet()
{
    static const RkThematicCategorySet theSet{RkThematicCategory::gold(), RkThematicCategory::roseGold(),
                                              RkThematicCategory::silver(), RkThematicCategory::emboss(),
                                              RkThematicCategory::silverInk()};
    return theSet;
}

RkThematicCategorySet RkThematicCategorySet::allSmartLayoutCategories()
{
    static const RkThematicCategorySet theSet{
        RkThematicCategory::layoutLargeArea(),  RkThematicCategory::layoutFullArea(),
        RkThematicCategory::layoutTop(),        RkThematicCategory::layoutCentered(),
        RkThematicCategory::layoutWideMargin(), RkThematicCategory::layoutQuadratic(),
        RkThematicCategory::layoutMiddle(),     RkThematicCategory::layoutElegant(),
        RkThematicCategory::layoutClassic()};
    return theSet;
}

RkThematicCategorySet RkThematicCategorySet::categoriesWithIcon()
{
    static const RkThematicCategorySet theSet = [] {
        RkThematicCategorySet set = allKnownSpotColorCategoriesSet();
        set.unite(allSmartLayoutCategories());
        return set;
    }();
    return theSet;
}

RkThematicCategorySet RkThematicCategorySet::createCategories01()
{
    static const RkThematicCategorySet theSet{RkThematicCategory::category0(), RkThematicCategory::category1()};
    return theSet;
}

bool RkThematicCategorySet::contains(const RkThematicCategorySet& other) const
{
    for (const RkThematicCategory& category : other)
        if (!contains(category))
            return false;
    return true;
}

bool RkThematicCategorySet::containsAtLeastOne(const RkThematicCategorySet& other) const
{
    for (const RkThematicCategory& category : other)
        if (contains(category))
            return true;
    return false;
}

bool RkThematicCategorySet::containsOnlyFavouritesAnd(const RkThematicCategorySet& other) const
{
    for (const RkThematicCategory& category : *this) {
        if (category.isFavourite() || category.isSuggestedByAI())
            continue;
        if (!other.contains(category))
            return false;
    }
    return true;
}

bool RkThematicCategorySet::containsOnlySpotColorCategories() const
{
    for (const RkThematicCategory& category : *this)
        if (!category.isSpotColorCategory())
            return false;
    return true;
}

bool RkThematicCategorySet::containsCategoryAll() const
{
    return contains(RkThematicCategory::categoryAll());
}

bool RkThematicCategorySet::isCategory(const RkThematicCategory& category) const
{
    return size() == 1 && contains(category);
}

bool RkThematicCategorySet::isOnlySuggestedByAI() const
{
    return isCategory(RkThematicCategory::suggestedByAI());
}

bool RkThematicCategorySet::isOnlyMultiColor() const
{
    return isCategory(RkThematicCategory::multiColor());
}

bool RkThematicCategorySet::isOnlyFitsToStyleV2Category() const
{
    return isCategory(RkThematicCategory::fitsToStyleV2Category());
}

RkSpotColor RkThematicCategorySet::spotColor() const
{
    if (size() == 1)
        return constBegin()->toSpotColor();
    return RkSpotColor(SpotColorNone);
}

RkThematicCategory RkThematicCategorySet::preferredCategory(bool preferMultiColor) const
{
    if (isEmpty())
        return RkThematicCategory();
    if (contains(RkThematicCategory::userCliparts()))
        return RkThematicCategory::userCliparts();
    if (contains(RkThematicCategory::userBookStyles()))
        return RkThematicCategory::userBookStyles();
    RkThematicCategorySet remainder = *this;
    remainder.subtract(specialCategories());
    const RkThematicCategory candidate = remainder.isEmpty() ? *constBegin() : *remainder.constBegin();
    if (preferMultiColor && contains(RkThematicCategory::multiColor()))
        return RkThematicCategory::multiColor();
    return candidate;
}

RkThematicCategorySet RkThematicCategorySet::plusFavourites() const
{
    RkThematicCategorySet copy = *this;
    copy.insert(RkThematicCategory::favourites());
    return copy;
}

QStringList RkThematicCategorySet::toDataStringList() const
{
    QStringList names;
    for (const RkThematicCategory& category : *this)
        names.append(category.internalName());
    return names;
}

void RkThematicCategorySet::toXml(QDomElement& parent) const
{
    for (const RkThematicCategory& category : *this)
        RkXMLBuilder::buildDomElement(parent, QStringLiteral("subcategory"), category.internalName());
}

void RkThematicCategorySet::insertNonEmpty(const RkThematicCategory& category)
{
    if (!category.isEmpty())
        insert(category);
}

bool RkThematicCategorySet::insertOnlyOnce(const RkThematicCategory& category)
{
    if (contains(category))
        return true;
    insert(category);
    return false;
}

void RkThematicCategorySet::insertCategoryVarious()
{
    if (isEmpty())
        insertOnlyOnce(RkThematicCategory(QCoreApplication::translate("RkThematicCategorySet", "Sonstige")));
}

RkThematicCategorySet& RkThematicCategorySet::subtract(const RkThematicCategorySet& other)
{
    const QStringList names = other.toDataStringList();
    QList<RkThematicCategory> doomed;
    for (const RkThematicCategory& category : *this)
        if (names.contains(category.internalName()))
            doomed.append(category);
    for (const RkThematicCategory& category : doomed)
        remove(category);
    return *this;
}

QDebug operator<<(QDebug debug, const RkThematicCategorySet& set)
{
    if (set.isEmpty()) {
        debug << "EMPTY!\n";
        return debug;
    }
    for (const RkThematicCategory& category : set)
        debug << category << "\n";
    return debug;
}
