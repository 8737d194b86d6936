#pragma once

#include "RkArticleVariationListModel.h"

// The numbers of pieces an article is offered with. Picture boxes and nature
// bundles count their pieces by pages and show their own names.
class RKMODELBASE_EXPORT RkArticleVariationListModelPieceCount : public RkArticleVariationListModel
{
    Q_OBJECT

public:
    explicit RkArticleVariationListModelPieceCount(QObject* parent = nullptr);

    bool productsAreEqual(const RkArticle& a, const RkArticle& b) const override;
    RkArticleList sortByOurCriterion(const RkArticleList& articles) const override;
    QString text(int row) const override;

    static int productCount(const RkArticle& article);
    static bool lessPiecesThan(const RkArticle& a, const RkArticle& b);
    static QString humanReadablePieces(const RkArticle& article);
};
