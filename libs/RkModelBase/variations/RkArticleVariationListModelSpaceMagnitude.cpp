#include "RkArticleVariationListModelSpaceMagnitude.h"

#include <algorithm>

#include "RkLocaleAndTranslationManager.h"
#include "RkPageType.h"
#include "RkSingleton.h"

RkArticleVariationListModelSpaceMagnitude::RkArticleVariationListModelSpaceMagnitude(QObject* parent)
    : RkArticleVariationListModel(RkProductComparationCriterion(ProductComparationVarySize), parent)
{
}

bool RkArticleVariationListModelSpaceMagnitude::productsAreEqual(const RkArticle& a, const RkArticle& b) const
{
    return a.spaceMagnitude() == b.spaceMagnitude();
}

RkArticleList RkArticleVariationListModelSpaceMagnitude::sortByOurCriterion(const RkArticleList& articles) const
{
    RkArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end(), lessThanSize);
    return sorted;
}

QString RkArticleVariationListModelSpaceMagnitude::text(int row) const
{
    return humanReadableSize(articleAt(row));
}

QString RkArticleVariationListModelSpaceMagnitude::humanReadableSize(const RkArticle& article)
{
    if (useSpaceMagnitudeForVisibleText(article))
        return article.spaceMagnitude().humanReadableName();
    return visibleSizeDescription(article);
}

bool RkArticleVariationListModelSpaceMagnitude::useSpaceMagnitudeForVisibleText(const RkArticle& article)
{
    const int orientation = int(article.orientation().value());
    const bool slim = orientation == OrientationPortraitSlim || orientation == OrientationLandscapeSlim;
    return !(article.hasArticleClass(RkArticleClass(ArticleClassCalendar)) && slim);
}

QString RkArticleVariationListModelSpaceMagnitude::visibleSizeDescription(const RkArticle& article)
{
    const QSize size = article.usablePrintSize(RkPageType(PageTypeNormalPage), -1);
    const QLocale locale = RkSingleton<RkLocaleAndTranslationManager>::instance()->locale();
    return QStringLiteral("%1 x %2 cm")
        .arg(locale.toString(size.width() / 100.0, 'f', 1), locale.toString(size.height() / 100.0, 'f', 1));
}

bool RkArticleVariationListModelSpaceMagnitude::lessThanSize(const RkArticle& a, const RkArticle& b)
{
    return lessThanQString(humanReadableSize(a), humanReadableSize(b));
}
