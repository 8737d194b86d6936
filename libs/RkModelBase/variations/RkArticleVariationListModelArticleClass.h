#pragma once

#include "RkArticleVariationListModel.h"

// Every compatible article as a row of its own, ordered by order-text name.
class RKMODELBASE_EXPORT RkArticleVariationListModelArticleClass : public RkArticleVariationListModel
{
    Q_OBJECT

public:
    explicit RkArticleVariationListModelArticleClass(QObject* parent = nullptr);

    bool productsAreEqual(const RkArticle& a, const RkArticle& b) const override;
    RkArticleList sortByOurCriterion(const RkArticleList& articles) const override;
    QString text(int row) const override;
};
