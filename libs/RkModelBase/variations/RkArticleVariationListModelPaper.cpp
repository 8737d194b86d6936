#include "RkArticleVariationListModelPaper.h"

#include <algorithm>

RkArticleVariationListModelPaper::RkArticleVariationListModelPaper(QObject* parent)
    : RkArticleVariationListModel(RkProductComparationCriterion(ProductComparationVaryPaper), parent)
{
}

bool RkArticleVariationListModelPaper::productsAreEqual(const RkArticle& a, const RkArticle& b) const
{
    return a.paperType() == b.paperType() && a.pageBinding() == b.pageBinding();
}

RkArticleList RkArticleVariationListModelPaper::sortByOurCriterion(const RkArticleList& articles) const
{
    RkArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end(), lessThanPaper);
    return sorted;
}

QString RkArticleVariationListModelPaper::text(int row) const
{
    return humanReadablePaper(articleAt(row));
}

QString RkArticleVariationListModelPaper::humanReadablePaper(const RkArticle& article)
{
    return article.paperAndBinding().describe();
}

bool RkArticleVariationListModelPaper::lessThanPaper(const RkArticle& a, const RkArticle& b)
{
    return lessThanQString(humanReadablePaper(a), humanReadablePaper(b));
}
