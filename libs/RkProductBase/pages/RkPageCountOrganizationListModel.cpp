#include "RkPageCountOrganizationListModel.h"

#include <algorithm>

RkPageCountOrganizationListModel::RkPageCountOrganizationListModel(bool countsPhotos)
    : QAbstractListModel(nullptr), myCountsPhotos(countsPhotos)
{
}

void RkPageCountOrganizationListModel::setPageOrganization(const RkPageCountOrganization& organization)
{
    beginResetModel();
    myOrganization = organization;
    endResetModel();
}

int RkPageCountOrganizationListModel::rowCount(const QModelIndex&) const
{
    // An inverted rule has no valid count at all.
    return std::max(0, myOrganization.numberOfPackages());
}

int RkPageCountOrganizationListModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QModelIndex RkPageCountOrganizationListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QVariant RkPageCountOrganizationListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() == nullptr
        || role != Qt::DisplayRole)
        return QVariant();
    const QString text = myCountsPhotos ? tr("%1 Fotos") : tr("%1 Seiten");
    return text.arg(pagesAtIndex(index.row()));
}

int RkPageCountOrganizationListModel::pagesAtIndex(int row) const
{
    return myOrganization.pagesWithNExtraPackages(row);
}

int RkPageCountOrganizationListModel::indexForPages(int pages) const
{
    return myOrganization.countPackages(pages);
}

int RkPageCountOrganizationListModel::highestValue() const
{
    return myOrganization.maxPages();
}

int RkPageCountOrganizationListModel::lowestValue() const
{
    return myOrganization.minPages();
}
