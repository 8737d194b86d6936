#include "RkArticleVariationListModelBinding.h"

#include <algorithm>

RkArticleVariationListModelBinding::RkArticleVariationListModelBinding(QObject* parent)
    : RkArticleVariationListModel(RkProductComparationCriterion(ProductComparationVaryBinding), parent)
{
}

bool RkArticleVariationListModelBinding::productsAreEqual(const RkArticle& a, const RkArticle& b) const
{
    return a.coverType() == b.coverType();
}

RkArticleList RkArticleVariationListModelBinding::sortByOurCriterion(const RkArticleList& articles) const
{
    RkArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end(), lessThanBinding);
    return sorted;
}

QString RkArticleVariationListModelBinding::text(int row) const
{
    return humanReadableCover(articleAt(row));
}

QString RkArticleVariationListModelBinding::humanReadableCover(const RkArticle& article)
{
    return article.coverType().humanReadableName();
}

bool RkArticleVariationListModelBinding::lessThanBinding(const RkArticle& a, const RkArticle& b)
{
    return lessThanQString(humanReadableCover(a), humanReadableCover(b));
}
