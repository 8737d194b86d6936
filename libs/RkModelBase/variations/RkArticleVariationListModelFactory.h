#pragma once

#include "RkArticle.h"
#include "RkModelBaseExport.h"
#include "RkProductComparationCriterion.h"

class RkArticleVariationListModel;

// Makes the variation list of a comparison criterion; none for a criterion
// that selects no list.
class RKMODELBASE_EXPORT RkArticleVariationListModelFactory
{
public:
    virtual ~RkArticleVariationListModelFactory();

    // The caller owns the new model (or gives it a parent).
    RkArticleVariationListModel* buildModel(const RkProductComparationCriterion& criterion,
                                            QObject* parent = nullptr) const;
    RkArticleVariationListModel* createModel(const RkArticle& article, const RkProductComparationCriterion& criterion,
                                             QObject* parent = nullptr) const;
};
