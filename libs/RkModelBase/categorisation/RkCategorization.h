#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>

#include "RkCategoryType.h"
#include "RkModelBaseExport.h"
#include "RkSpotColor.h"
#include "RkThematicCategorySet.h"

// The categories of a design element, one set per meaning: its thematic
// categories with the special ones (favourites, recycle bin, ...), its template
// group, the example categories of calendar designs and its spot colours.
// Reading a type that is not present gives an empty set.
class RKMODELBASE_EXPORT RkCategorization : public QHash<RkCategoryType, RkThematicCategorySet>
{
public:
    RkCategorization() = default;
    // Files the set under the thematic type, also when it is empty.
    explicit RkCategorization(const RkThematicCategorySet& subCategories);
    virtual ~RkCategorization();
    RkCategorization(const RkCategorization&) = default;
    RkCategorization& operator=(const RkCategorization&) = default;

    RkThematicCategorySet categories(RkCategoryType type) const { return value(type); }

    void addSubCategory(const RkThematicCategory& category);
    void addSubCategories(const RkThematicCategorySet& categories);
    RkCategorization& unite(const RkCategorization& other);

    RkCategorization plusFavourites() const;
    RkCategorization plusSuggestedByAI() const;
    RkCategorization plusUserLayouts() const;
    RkCategorization plusUserBookStyles() const;
    RkCategorization plusNewInstalled() const;

    bool isRecycleBin() const;
    bool isFitsToStyleV2() const;
    bool hasCommonElement(const RkCategorization& other, RkCategoryType type) const;
    // The filter test: for every type of the filter with a non-empty set, this
    // element has at least one of its categories.
    bool containsAtLeastOneForEachType(const RkCategorization& filter) const;
    // At the lowest type where both sides have categories: whether the other
    // holds all of this one's.
    bool contains(const RkCategorization& other) const;
    QList<RkSpotColor> availableSpotColors() const;

    static RkCategorization createCalendarExampleCategory(bool withCategory0);
    static RkCategorization createSpotColorCategorization(const QString& spotColor);

    QString toDebugString() const;

private:
    RkCategorization plus(const RkThematicCategory& category) const;
    // The types present, in ascending value: the answers must not depend on
    // the hash order, which changes from run to run.
    QList<RkCategoryType> sortedTypes() const;
};

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkCategorization& categorization);
