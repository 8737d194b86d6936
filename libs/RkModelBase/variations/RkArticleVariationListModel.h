#pragma once

#include <QAbstractListModel>

#include "RkArticle.h"
#include "RkArticleList.h"
#include "RkEmptyMeansAllSet.h"
#include "RkModelBaseExport.h"
#include "RkProductComparationCriterion.h"

// The current article and the compatible articles that offer another value of
// one property, one row per value, in the order of that property. A constraint
// set, when not empty, names the articles to offer instead.
class RKMODELBASE_EXPORT RkArticleVariationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RkArticleVariationListModel(const RkProductComparationCriterion& criterion, QObject* parent = nullptr);
    ~RkArticleVariationListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    RkArticle article() const { return myArticle; }
    RkArticleClass articleClass() const { return myArticle.articleClass(); }
    RkProductComparationCriterion comparationCriterion() const { return myCriterion; }
    RkArticle articleAt(int row) const;
    QModelIndex indexOf(const RkArticle& article) const;
    QModelIndex indexOfCurrentProduct() const;

    void setArticle(const RkArticle& article);
    void addConstraint(const RkEmptyMeansAllSet<RkArticle>& constraint);

    static bool lessThanQString(const QString& a, const QString& b);

    // Whether two articles have the same value of the varying property.
    virtual bool productsAreEqual(const RkArticle& a, const RkArticle& b) const = 0;
    virtual RkArticleList sortByOurCriterion(const RkArticleList& articles) const = 0;
    virtual QString text(int row) const = 0;
    // The row's text, followed by the article name when another row reads the same.
    virtual QString uniqueText(int row) const;

protected:
    void updateContent();
    RkArticleList buildList(const RkArticleList& candidates) const;
    bool acceptArticle(const RkArticle& candidate, const RkArticleList& rows) const;
    bool mayBeConverted(const RkArticle& candidate) const;
    bool isOfTheRightKind(const RkArticle& candidate) const;
    bool thereIsNothingOfThisKindInTheList(const RkArticle& candidate, const RkArticleList& rows) const;

private:
    RkArticle myArticle;
    RkProductComparationCriterion myCriterion;
    RkArticleList myRows;
    RkEmptyMeansAllSet<RkArticle> myConstraint;
};
