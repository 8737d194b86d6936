#include "RkArticleVariationListModelArticleClass.h"

RkArticleVariationListModelArticleClass::RkArticleVariationListModelArticleClass(QObject* parent)
    : RkArticleVariationListModel(RkProductComparationCriterion(ProductComparationArticleClass), parent)
{
}

bool RkArticleVariationListModelArticleClass::productsAreEqual(const RkArticle& a, const RkArticle& b) const
{
    return a == b;
}

RkArticleList RkArticleVariationListModelArticleClass::sortByOurCriterion(const RkArticleList& articles) const
{
    RkArticleList sorted = articles;
    sorted.sortBy(RkArticleList::SortByOrderTxtName, Qt::AscendingOrder);
    return sorted;
}

QString RkArticleVariationListModelArticleClass::text(int row) const
{
    return articleAt(row).name();
}
