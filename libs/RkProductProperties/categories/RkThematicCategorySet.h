#pragma once

#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QSet>
#include <QStringList>
#include <initializer_list>

#include "RkProductPropertiesExport.h"
#include "RkSpotColor.h"
#include "RkThematicCategory.h"

// The thematic categories of a design element.
class RKPRODUCTPROPERTIES_EXPORT RkThematicCategorySet : public QSet<RkThematicCategory>
{
public:
    RkThematicCategorySet() = default;
    RkThematicCategorySet(const QSet<RkThematicCategory>& set) : QSet<RkThematicCategory>(set) {}
    explicit RkThematicCategorySet(const QList<RkThematicCategory>& list);
    explicit RkThematicCategorySet(const RkThematicCategory& category);
    explicit RkThematicCategorySet(const QStringList& texts);
    RkThematicCategorySet(std::initializer_list<RkThematicCategory> list);

    static RkThematicCategorySet buildFromCSV(const QString& text);
    static RkThematicCategorySet fromSpotColors(const QList<RkSpotColor>& spotColors);
    static RkThematicCategorySet allCategorySet();
    static RkThematicCategorySet createRecycleBinCategory();
    static RkThematicCategorySet specialCategories();
    static RkThematicCategorySet allKnownSpotColorCategoriesSet();
    static RkThematicCategorySet allSmartLayoutCategories();
    static RkThematicCategorySet categoriesWithIcon();
    static RkThematicCategorySet createCategories01();

    bool contains(const RkThematicCategory& category) const { return QSet<RkThematicCategory>::contains(category); }
    bool contains(const RkThematicCategorySet& other) const;
    bool containsAtLeastOne(const RkThematicCategorySet& other) const;
    bool containsOnlyFavouritesAnd(const RkThematicCategorySet& other) const;
    bool containsOnlySpotColorCategories() const;
    bool containsCategoryAll() const;
    bool isCategory(const RkThematicCategory& category) const;
    bool isOnlySuggestedByAI() const;
    bool isOnlyMultiColor() const;
    bool isOnlyFitsToStyleV2Category() const;
    RkSpotColor spotColor() const;
    RkThematicCategory preferredCategory(bool preferMultiColor) const;
    RkThematicCategorySet plusFavourites() const;
    QStringList toDataStringList() const;
    void toXml(QDomElement& parent) const;

    void insertNonEmpty(const RkThematicCategory& category);
    bool insertOnlyOnce(const RkThematicCategory& category);
    void insertCategoryVarious();
    RkThematicCategorySet& subtract(const RkThematicCategorySet& other);
};

RKPRODUCTPROPERTIES_EXPORT QDebug operator<<(QDebug debug, const RkThematicCategorySet& set);
