#include "RkAbstractAbstractItemModelCache.h"

RkAbstractAbstractItemModelCache::RkAbstractAbstractItemModelCache() : QObject(nullptr) {}

void RkAbstractAbstractItemModelCache::pairToModel(const QAbstractItemModel* model)
{
    myModel = model;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::modelReset, this, &RkAbstractAbstractItemModelCache::onModelChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &RkAbstractAbstractItemModelCache::onModelChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &RkAbstractAbstractItemModelCache::onModelChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &RkAbstractAbstractItemModelCache::onModelChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &RkAbstractAbstractItemModelCache::onModelChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &RkAbstractAbstractItemModelCache::onDataChanged);
    connect(model, &QObject::destroyed, this, &RkAbstractAbstractItemModelCache::onModelDestoryed);
}

const QAbstractItemModel* RkAbstractAbstractItemModelCache::model() const
{
    return myModel;
}

void RkAbstractAbstractItemModelCache::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                                     const QList<int>& roles)
{
    onDataChangedInternal(topLeft, bottomRight, roles);
}

void RkAbstractAbstractItemModelCache::onModelChanged()
{
    onModelChangedInternal();
}

void RkAbstractAbstractItemModelCache::onModelDestoryed()
{
    myModel = nullptr;
    onModelDestoryedInternal();
}
