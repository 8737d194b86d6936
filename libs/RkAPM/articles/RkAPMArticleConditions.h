#pragma once

#include <QDomElement>
#include <QString>

#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkEnumWrapper.h"

enum RkAPMArticleConditionsEnum : quint32 {
    ArticleConditions_none = 0,
    ArticleConditions_passepartoutRequiredForGlass = 1,
    ArticleConditions_finishingfoilAndFrameNotAllowed = 2,
    ArticleConditions_mapsIncluded = 4,
    ArticleConditions_giftBoxAndGiftServiceNotAllowed = 8,
    ArticleConditions_memorabiliaPocketAndSlipcaseNotAllowed = 16,
    ArticleConditions_memorabiliaPocketAndFlyleafNotAllowed = 32,
    ArticleConditions_calendarRailAndGiftServiceNotAllowed = 64,
    ArticleConditions_wallHolderAndFrameNotAllowed = 128,
    ArticleConditions_frameOverridesRequiredWallHolder = 256,
    ArticleConditions_designRequired = 512,
};

// Further conditions of an article: add-ons that exclude or need each other.
class RKAPM_EXPORT RkAPMArticleConditions : public RkEnumWrapper<RkAPMArticleConditionsEnum>
{
public:
    RkAPMArticleConditions(RkAPMArticleConditionsEnum value = ArticleConditions_none) : RkEnumWrapper(value) {}
    explicit RkAPMArticleConditions(const QString& text);
    static RkAPMArticleConditions createFromDravo(const QDomElement& article);

    void fillTable(Table* table) const override;

    bool glassRequiresPassepartout() const { return matches(ArticleConditions_passepartoutRequiredForGlass); }
    bool spotColorAndFrameNotAllowed() const { return matches(ArticleConditions_finishingfoilAndFrameNotAllowed); }
    bool geoMapsIncluded() const { return matches(ArticleConditions_mapsIncluded); }
    bool giftBoxAndGiftServiceNotAllowed() const { return matches(ArticleConditions_giftBoxAndGiftServiceNotAllowed); }
    bool memorabiliaPocketAndSlipcaseNotAllowed() const
    {
        return matches(ArticleConditions_memorabiliaPocketAndSlipcaseNotAllowed);
    }
    bool memorabiliaPocketAndFlyleafNotAllowed() const
    {
        return matches(ArticleConditions_memorabiliaPocketAndFlyleafNotAllowed);
    }
    bool wallholderAndFrameNotAllowed() const { return matches(ArticleConditions_wallHolderAndFrameNotAllowed); }
    bool frameOverridesRequiredWallHolder() const { return matches(ArticleConditions_frameOverridesRequiredWallHolder); }
    bool designRequired() const { return matches(ArticleConditions_designRequired); }

    RkArticleClass articleClasses(const RkAPMArticleConditions& condition) const;
};
