#pragma once

#include <QAbstractListModel>

#include "RkPageCountOrganization.h"
#include "RkProductBaseExport.h"

// The valid counts of a page-count rule as rows of a list, for page-count
// choosers.
class RKPRODUCTBASE_EXPORT RkPageCountOrganizationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RkPageCountOrganizationListModel(bool countsPhotos);

    void setPageOrganization(const RkPageCountOrganization& organization);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int pagesAtIndex(int row) const;
    int indexForPages(int pages) const;
    int highestValue() const;
    int lowestValue() const;

private:
    RkPageCountOrganization myOrganization;
    const bool myCountsPhotos;
};
