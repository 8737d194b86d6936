#include "RkArticleVariationListModelPieceCount.h"

#include <algorithm>

namespace {
bool countsByPages(const RkArticle& article)
{
    return article.hasArticleClass(RkArticleClass(RkArticleClassEnum(ArticleClassPictureBox | ArticleClassNatureBundle)));
}
} // namespace

RkArticleVariationListModelPieceCount::RkArticleVariationListModelPieceCount(QObject* parent)
    : RkArticleVariationListModel(RkProductComparationCriterion(ProductComparationPieceCount), parent)
{
}

bool RkArticleVariationListModelPieceCount::productsAreEqual(const RkArticle& a, const RkArticle& b) const
{
    return productCount(a) == productCount(b);
}

RkArticleList RkArticleVariationListModelPieceCount::sortByOurCriterion(const RkArticleList& articles) const
{
    RkArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end(), lessPiecesThan);
    return sorted;
}

QString RkArticleVariationListModelPieceCount::text(int row) const
{
    return humanReadablePieces(articleAt(row));
}

int RkArticleVariationListModelPieceCount::productCount(const RkArticle& article)
{
    return countsByPages(article) ? article.minPages() : article.productCount();
}

bool RkArticleVariationListModelPieceCount::lessPiecesThan(const RkArticle& a, const RkArticle& b)
{
    return productCount(a) < productCount(b);
}

QString RkArticleVariationListModelPieceCount::humanReadablePieces(const RkArticle& article)
{
    if (countsByPages(article))
        return article.editorName();
    return tr("%1 Stück").arg(article.productCount());
}
