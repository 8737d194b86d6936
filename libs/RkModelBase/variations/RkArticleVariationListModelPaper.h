#pragma once

#include "RkArticleVariationListModel.h"

// The papers and bindings an article is offered with, ordered by their texts.
class RKMODELBASE_EXPORT RkArticleVariationListModelPaper : public RkArticleVariationListModel
{
    Q_OBJECT

public:
    explicit RkArticleVariationListModelPaper(QObject* parent = nullptr);

    bool productsAreEqual(const RkArticle& a, const RkArticle& b) const override;
    RkArticleList sortByOurCriterion(const RkArticleList& articles) const override;
    QString text(int row) const override;

    static QString humanReadablePaper(const RkArticle& article);
    static bool lessThanPaper(const RkArticle& a, const RkArticle& b);
};
