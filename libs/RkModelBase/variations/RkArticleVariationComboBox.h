#pragma once

#include <QComboBox>

#include "RkArticle.h"
#include "RkEmptyMeansAllSet.h"
#include "RkModelBaseExport.h"
#include "RkProductComparationCriterion.h"

class RkArticleVariationListModel;

// Offers the variants of the current article that differ in one property and
// reports the one the user picks. Selecting the current article programmatically
// reports nothing.
class RKMODELBASE_EXPORT RkArticleVariationComboBox : public QComboBox
{
    Q_OBJECT

public:
    RkArticleVariationComboBox(const RkProductComparationCriterion& criterion, QWidget* parent = nullptr);
    ~RkArticleVariationComboBox() override;

    void addConstraint(const RkEmptyMeansAllSet<RkArticle>& constraint);
    RkArticleVariationListModel* variationModel() const { return myModel; }

public Q_SLOTS:
    void setArticle(const RkArticle& article);
    // Takes effect at the next setArticle.
    void setManualyDisabled(bool disabled);
    void changeIndex(int row);

Q_SIGNALS:
    void articleChanged(const RkArticle& article);

private:
    RkArticleVariationListModel* myModel = nullptr;
    bool myManuallyDisabled = false;
};
