#pragma once

#include <QHash>
#include <QReadWriteLock>

#include "RkJigRegistryAbstract.h"
#include "RkModelBaseExport.h"
#include "RkSingleton.h"

// Reaches a design element of any kind through the registry that serves its
// kind. The kind registries register themselves in their constructors; this
// aggregate never owns them.
//
// Kind registries are built on the thread that first uses them, worker
// threads included, while other threads look elements up: the table is
// guarded by a read-write lock. No lock is held while a kind registry is
// asked, so its own locks never wait on this one.
class RKMODELBASE_EXPORT RkJigRegistry : public RkJigRegistryAbstract, public RkSingleton<RkJigRegistry>
{
    friend class RkSingleton<RkJigRegistry>;

public:
    // An aggregate of its own (the process-wide one comes from instance()).
    RkJigRegistry();
    ~RkJigRegistry() override;

    // Files the registry under every kind it supports; the last one wins.
    void addRegistry(const RkJigRegistryAbstract* registry);

    RkJig* find(const RkJigKey& key) const override;
    RkJig* consumeLastAddedJig(const RkJigType& type) override;
    QList<RkJigType> supportedJigs() const override;
    bool isInstalled(const RkDesignElementID& id) const override;
    bool isActive(const RkDesignElementID& id) const override;

private:
    const RkJigRegistryAbstract* registryOf(RkJigTypeEnum type) const;
    QList<const RkJigRegistryAbstract*> registriesOfAllKinds() const;

    mutable QReadWriteLock myLock;
    QHash<RkJigTypeEnum, const RkJigRegistryAbstract*> myRegistries;
};
