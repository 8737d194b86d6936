#include "RkArticleVariationComboBox.h"

#include "RkArticleVariationListModel.h"
#include "RkArticleVariationListModelFactory.h"

RkArticleVariationComboBox::RkArticleVariationComboBox(const RkProductComparationCriterion& criterion, QWidget* parent)
    : QComboBox(parent)
{
    // The box owns its model, so that it goes with the box.
    myModel = RkArticleVariationListModelFactory().createModel(RkArticle::null(), criterion, this);
    Q_ASSERT(myModel);
    if (myModel)
        setModel(myModel);
    connect(this, &QComboBox::activated, this, &RkArticleVariationComboBox::changeIndex);
}

RkArticleVariationComboBox::~RkArticleVariationComboBox() = default;

void RkArticleVariationComboBox::addConstraint(const RkEmptyMeansAllSet<RkArticle>& constraint)
{
    if (myModel)
        myModel->addConstraint(constraint);
}

void RkArticleVariationComboBox::setArticle(const RkArticle& article)
{
    if (!myModel)
        return;
    myModel->setArticle(article);
    const int row = myModel->indexOf(article).row();
    if (row != -1)
        setCurrentIndex(row);
    setEnabled(myModel->rowCount() >= 2 && !myManuallyDisabled);
}

void RkArticleVariationComboBox::setManualyDisabled(bool disabled)
{
    myManuallyDisabled = disabled;
}

void RkArticleVariationComboBox::changeIndex(int row)
{
    if (myModel && row >= 0 && row < myModel->rowCount())
        Q_EMIT articleChanged(myModel->articleAt(row));
}
