#include "RkArticleVariationListModelFactory.h"

#include "RkArticleVariationListModelArticleClass.h"
#include "RkArticleVariationListModelBinding.h"
#include "RkArticleVariationListModelPaper.h"
#include "RkArticleVariationListModelPieceCount.h"
#include "RkArticleVariationListModelSpaceMagnitude.h"

RkArticleVariationListModelFactory::~RkArticleVariationListModelFactory() = default;

RkArticleVariationListModel* RkArticleVariationListModelFactory::buildModel(
    const RkProductComparationCriterion& criterion, QObject* parent) const
{
    switch (criterion.value()) {
    case ProductComparationVarySize:
        return new RkArticleVariationListModelSpaceMagnitude(parent);
    case ProductComparationVaryPaper:
        return new RkArticleVariationListModelPaper(parent);
    case ProductComparationVaryBinding:
        return new RkArticleVariationListModelBinding(parent);
    case ProductComparationPieceCount:
        return new RkArticleVariationListModelPieceCount(parent);
    case ProductComparationArticleClass:
        return new RkArticleVariationListModelArticleClass(parent);
    default:
        return nullptr;
    }
}

RkArticleVariationListModel* RkArticleVariationListModelFactory::createModel(
    const RkArticle& article, const RkProductComparationCriterion& criterion, QObject* parent) const
{
    RkArticleVariationListModel* model = buildModel(criterion, parent);
    if (model)
        model->setArticle(article);
    return model;
}
