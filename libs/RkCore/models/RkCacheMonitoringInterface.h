#pragma once

#include <QObject>

#include "RkCoreExport.h"

// How a cache reports its size and is emptied; sizes in the cache's own unit.
class RKCORE_EXPORT RkCacheMonitoringInterface : public QObject
{
    Q_OBJECT

public:
    explicit RkCacheMonitoringInterface(QObject* parent = nullptr);

    virtual qint64 maximumCacheSize() const = 0;
    virtual qint64 currentCacheSize() const = 0;
    virtual bool isEmpty() const = 0;

public Q_SLOTS:
    virtual void clearCache() = 0;
};
