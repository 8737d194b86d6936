#pragma once

#include "RkArticleVariationListModel.h"

// The sizes an article is offered in, ordered by their texts.
class RKMODELBASE_EXPORT RkArticleVariationListModelSpaceMagnitude : public RkArticleVariationListModel
{
    Q_OBJECT

public:
    explicit RkArticleVariationListModelSpaceMagnitude(QObject* parent = nullptr);

    bool productsAreEqual(const RkArticle& a, const RkArticle& b) const override;
    RkArticleList sortByOurCriterion(const RkArticleList& articles) const override;
    QString text(int row) const override;

    static QString humanReadableSize(const RkArticle& article);
    // False for slim calendars, whose size classes do not tell their shape.
    static bool useSpaceMagnitudeForVisibleText(const RkArticle& article);
    static QString visibleSizeDescription(const RkArticle& article);
    static bool lessThanSize(const RkArticle& a, const RkArticle& b);
};
