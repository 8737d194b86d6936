#include "RkAPMArticleConditions.h"

RkAPMArticleConditions::RkAPMArticleConditions(const QString& text) : RkEnumWrapper(ArticleConditions_none)
{
    myValue = decodeCSV(text);
}

RkAPMArticleConditions RkAPMArticleConditions::createFromDravo(const QDomElement& article)
{
    RkAPMArticleConditions conditions;
    const QDomElement group = article.firstChildElement(QStringLiteral("further_conditions"));
    for (QDomElement entry = group.firstChildElement(QStringLiteral("further_condition")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("further_condition"))) {
        const RkAPMArticleConditions one(entry.attribute(QStringLiteral("condition")));
        if (!one.isNull())
            conditions.expandTo(one);
    }
    return conditions;
}

void RkAPMArticleConditions::fillTable(Table* table) const
{
    table->insert(QStringLiteral("passepartoutRequiredForGlass"), ArticleConditions_passepartoutRequiredForGlass);
    table->insert(QStringLiteral("finishingfoilAndFrameNotAllowed"), ArticleConditions_finishingfoilAndFrameNotAllowed);
    table->insert(QStringLiteral("mapsIncluded"), ArticleConditions_mapsIncluded);
    table->insert(QStringLiteral("giftBoxAndGiftServiceNotAllowed"), ArticleConditions_giftBoxAndGiftServiceNotAllowed);
    table->insert(QStringLiteral("memorabiliaPocketAndSlipcaseNotAllowed"),
                  ArticleConditions_memorabiliaPocketAndSlipcaseNotAllowed);
    table->insert(QStringLiteral("memorabiliaPocketAndFlyleafNotAllowed"),
                  ArticleConditions_memorabiliaPocketAndFlyleafNotAllowed);
    table->insert(QStringLiteral("calendarRailAndGiftServiceNotAllowed"),
                  ArticleConditions_calendarRailAndGiftServiceNotAllowed);
    table->insert(QStringLiteral("wallHolderAndFrameNotAllowed"), ArticleConditions_wallHolderAndFrameNotAllowed);
    table->insert(QStringLiteral("frameOverridesRequiredWallHolder"),
                  ArticleConditions_frameOverridesRequiredWallHolder);
    table->insert(QStringLiteral("designRequired"), ArticleConditions_designRequired);
}

RkArticleClass RkAPMArticleConditions::articleClasses(const RkAPMArticleConditions& condition) const
{
    switch (quint32(condition.value())) {
    case ArticleConditions_giftBoxAndGiftServiceNotAllowed:
        return RkArticleClass(RkArticleClassEnum(0x81C00000000LL));
    case ArticleConditions_memorabiliaPocketAndSlipcaseNotAllowed:
        return RkArticleClass(RkArticleClassEnum(0x20000004000LL));
    case ArticleConditions_memorabiliaPocketAndFlyleafNotAllowed:
        return RkArticleClass(RkArticleClassEnum(0x22000000000LL));
    case ArticleConditions_calendarRailAndGiftServiceNotAllowed:
        return RkArticleClass(RkArticleClassEnum(0x80040000000LL));
    default:
        return RkArticleClass(ArticleClassNone);
    }
}
