#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QObject>

#include "RkCoreExport.h"

// The base of caches that follow an item model: derived classes learn of changed
// data, of structural changes and of the model's end.
class RKCORE_EXPORT RkAbstractAbstractItemModelCache : public QObject
{
    Q_OBJECT

public:
    RkAbstractAbstractItemModelCache();

    // A cache is paired once; earlier connections are not removed.
    void pairToModel(const QAbstractItemModel* model);
    const QAbstractItemModel* model() const;

protected:
    virtual void onDataChangedInternal(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                       const QList<int>& roles) = 0;
    virtual void onModelChangedInternal() = 0;
    virtual void onModelDestoryedInternal() = 0;

private Q_SLOTS:
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void onModelChanged();
    // The paired model is gone: forget it.
    void onModelDestoryed();

private:
    const QAbstractItemModel* myModel = nullptr; // not owned
};
