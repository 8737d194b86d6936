#pragma once

#include <QColor>
#include <QDebug>
#include <QHash>
#include <QHashFunctions>
#include <QString>

#include "RkProductPropertiesExport.h"
#include "RkSpotColor.h"

// A category of design elements: one integer key that the category registry
// issued for an id text. Keys are valid within one run of the program.
class RKPRODUCTPROPERTIES_EXPORT RkThematicCategory
{
public:
    RkThematicCategory() = default;
    explicit RkThematicCategory(const QString& text);
    virtual ~RkThematicCategory() = default;
    RkThematicCategory(const RkThematicCategory&) = default;
    RkThematicCategory(RkThematicCategory&&) = default;
    RkThematicCategory& operator=(const RkThematicCategory&) = default;
    RkThematicCategory& operator=(RkThematicCategory&&) = default;

    bool operator==(const RkThematicCategory& other) const { return myKey == other.myKey; }
    bool operator!=(const RkThematicCategory& other) const { return myKey != other.myKey; }
    bool operator<(const RkThematicCategory& other) const { return myKey < other.myKey; }
    int hashValue() const { return myKey; }
    QString internalName() const;
    QString visibleName() const;
    void setVisibleName(const QString& text);
    bool isEmpty() const;

    static RkThematicCategory categoryAll();
    static RkThematicCategory recycleBin();
    static RkThematicCategory colorsCategory();
    static RkThematicCategory newInstalledCategory();
    static RkThematicCategory flatColor();
    static RkThematicCategory favourites();
    static RkThematicCategory suggestedByAI();
    static RkThematicCategory matchingToFlyleaf();
    static RkThematicCategory layoutLargeArea();
    static RkThematicCategory layoutFullArea();
    static RkThematicCategory layoutTop();
    static RkThematicCategory layoutCentered();
    static RkThematicCategory layoutWideMargin();
    static RkThematicCategory layoutQuadratic();
    static RkThematicCategory layoutMiddle();
    static RkThematicCategory layoutElegant();
    static RkThematicCategory layoutClassic();
    static RkThematicCategory userLayouts();
    static RkThematicCategory userCliparts();
    static RkThematicCategory userMaskFrames();
    static RkThematicCategory userMask();
    static RkThematicCategory userBookStyles();
    static RkThematicCategory gold();
    static RkThematicCategory roseGold();
    static RkThematicCategory silver();
    static RkThematicCategory silverInk();
    static RkThematicCategory emboss();
    static RkThematicCategory fitsToSpotColor();
    static RkThematicCategory category0();
    static RkThematicCategory category1();
    static RkThematicCategory category2();
    static RkThematicCategory fitsToStyleV2Category();
    static RkThematicCategory linnenCapable();
    static RkThematicCategory pseudoCategoryInverted();
    static RkThematicCategory multiColor();
    static RkThematicCategory frames();
    static RkThematicCategory passpartouts();

    bool isCategoryAll() const;
    bool isRecycleBin() const;
    bool isFavourite() const;
    bool isSuggestedByAI() const;
    bool isUserCategory() const;
    bool isSpotColorCategory() const;
    bool isPrimaryCategory() const;
    bool isSmartLayoutCategory() const;

    static QString allText();
    static QString multiColorBackgroundCategoryName();
    static QString framesInternalCategoryName();
    static QString passepartoutInternalCategoryName();
    static QString flatColorBackgroundCategoryName();

    static bool compareAlphabetically(const RkThematicCategory& a, const RkThematicCategory& b);

    static QColor color(const QString& name);
    QColor color() const;
    QString colorSortKey() const;
    static QHash<QString, QColor> readColorsXML();

    static const QHash<RkSpotColorEnum, RkThematicCategory>& spotColorHash();
    static RkThematicCategory fromSpotColor(const RkSpotColor& spotColor);
    RkSpotColor toSpotColor() const;

private:
    int myKey = 0;
};

inline size_t qHash(const RkThematicCategory& category, size_t seed = 0) noexcept
{
    return qHash(category.hashValue(), seed);
}

RKPRODUCTPROPERTIES_EXPORT bool colorLessThan(const RkThematicCategory& a, const RkThematicCategory& b);
RKPRODUCTPROPERTIES_EXPORT QDebug operator<<(QDebug debug, const RkThematicCategory& category);
