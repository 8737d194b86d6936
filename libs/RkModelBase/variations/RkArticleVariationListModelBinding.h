#pragma once

#include "RkArticleVariationListModel.h"

// The covers an article is offered with, ordered by their texts.
class RKMODELBASE_EXPORT RkArticleVariationListModelBinding : public RkArticleVariationListModel
{
    Q_OBJECT

public:
    explicit RkArticleVariationListModelBinding(QObject* parent = nullptr);

    bool productsAreEqual(const RkArticle& a, const RkArticle& b) const override;
    RkArticleList sortByOurCriterion(const RkArticleList& articles) const override;
    QString text(int row) const override;

    static QString humanReadableCover(const RkArticle& article);
    static bool lessThanBinding(const RkArticle& a, const RkArticle& b);
};
