#include "RkArticleVariationListModel.h"

#include "RkBasisSettings.h"
#include "RkSingleton.h"

RkArticleVariationListModel::RkArticleVariationListModel(const RkProductComparationCriterion& criterion,
                                                         QObject* parent)
    : QAbstractListModel(parent), myArticle(RkArticle::null()), myCriterion(criterion)
{
}

RkArticleVariationListModel::~RkArticleVariationListModel() = default;

int RkArticleVariationListModel::rowCount(const QModelIndex&) const
{
    return int(myRows.size());
}

int RkArticleVariationListModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant RkArticleVariationListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= myRows.size() || role != Qt::DisplayRole)
        return QVariant();
    QString result = uniqueText(index.row());
    if (RkSingleton<RkBasisSettings>::instance()->runsInMasterMode() && !result.contains(QLatin1Char('[')))
        result = QStringLiteral("%1 [%2]").arg(result, myRows.at(index.row()).orderTxtName());
    return result;
}

RkArticle RkArticleVariationListModel::articleAt(int row) const
{
    return myRows.at(row);
}

QModelIndex RkArticleVariationListModel::indexOf(const RkArticle& article) const
{
    return index(int(myRows.indexOf(article)), 0);
}

QModelIndex RkArticleVariationListModel::indexOfCurrentProduct() const
{
    return indexOf(myArticle);
}

void RkArticleVariationListModel::setArticle(const RkArticle& article)
{
    if (article == myArticle)
        return;
    myArticle = article;
    updateContent();
}

void RkArticleVariationListModel::addConstraint(const RkEmptyMeansAllSet<RkArticle>& constraint)
{
    myConstraint = constraint;
    updateContent();
}

bool RkArticleVariationListModel::lessThanQString(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseSensitive) < 0;
}

QString RkArticleVariationListModel::uniqueText(int row) const
{
    const QString own = text(row);
    int same = 0;
    for (int i = 0; i < myRows.size(); ++i)
        if (text(i) == own)
            ++same;
    if (same == 1)
        return own;
    return QStringLiteral("%1 (%2)").arg(own, myRows.at(row).name());
}

void RkArticleVariationListModel::updateContent()
{
    const RkArticleList candidates = myArticle.compatibleArticles(myCriterion);
    const RkArticleList rows = buildList(candidates);
    beginResetModel();
    myRows = sortByOurCriterion(rows);
    endResetModel();
}

RkArticleList RkArticleVariationListModel::buildList(const RkArticleList& candidates) const
{
    RkArticleList remaining = candidates;
    remaining.QList<RkArticle>::removeAll(myArticle);
    RkArticleList result(myArticle);
    for (const RkArticle& candidate : remaining)
        if (acceptArticle(candidate, result))
            result.append(candidate);
    return result;
}

bool RkArticleVariationListModel::acceptArticle(const RkArticle& candidate, const RkArticleList& rows) const
{
    if (!mayBeConverted(candidate))
        return false;
    if (myConstraint.isEmpty())
        return thereIsNothingOfThisKindInTheList(candidate, rows);
    return myConstraint.contains(candidate);
}

bool RkArticleVariationListModel::mayBeConverted(const RkArticle& candidate) const
{
    if (myArticle.hasArticleClass(RkArticleClass(ArticleClassCard)))
        return isOfTheRightKind(candidate);
    return true;
}

bool RkArticleVariationListModel::isOfTheRightKind(const RkArticle& candidate) const
{
    return candidate.orderTxtName().left(2) == myArticle.orderTxtName().left(2);
}

bool RkArticleVariationListModel::thereIsNothingOfThisKindInTheList(const RkArticle& candidate,
                                                                     const RkArticleList& rows) const
{
    for (const RkArticle& row : rows)
        if (productsAreEqual(row, candidate))
            return false;
    return true;
}
