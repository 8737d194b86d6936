#include "RkJigRegistry.h"

RkJigRegistry::RkJigRegistry() = default;

RkJigRegistry::~RkJigRegistry() = default;

void RkJigRegistry::addRegistry(const RkJigRegistryAbstract* registry)
{
    if (!registry)
        return;
    const QList<RkJigType> types = registry->supportedJigs();
    QWriteLocker lock(&myLock);
    for (const RkJigType& type : types)
        myRegistries.insert(type.value(), registry);
}

const RkJigRegistryAbstract* RkJigRegistry::registryOf(RkJigTypeEnum type) const
{
    QReadLocker lock(&myLock);
    return myRegistries.value(type, nullptr);
}

QList<const RkJigRegistryAbstract*> RkJigRegistry::registriesOfAllKinds() const
{
    QReadLocker lock(&myLock);
    return myRegistries.values();
}

RkJig* RkJigRegistry::find(const RkJigKey& key) const
{
    const RkJigRegistryAbstract* registry = registryOf(key.type().value());
    return registry ? registry->find(key) : nullptr;
}

RkJig* RkJigRegistry::consumeLastAddedJig(const RkJigType& type)
{
    // The kind registries register as constant objects; taking the last added
    // element is their own change of state.
    auto* registry = const_cast<RkJigRegistryAbstract*>(registryOf(type.value()));
    return registry ? registry->consumeLastAddedJig(type) : nullptr;
}

QList<RkJigType> RkJigRegistry::supportedJigs() const
{
    QReadLocker lock(&myLock);
    QList<RkJigType> types;
    for (auto it = myRegistries.constBegin(); it != myRegistries.constEnd(); ++it)
        types.append(RkJigType(it.key()));
    return types;
}

bool RkJigRegistry::isInstalled(const RkDesignElementID& id) const
{
    for (const RkJigRegistryAbstract* registry : registriesOfAllKinds())
        if (registry && registry->isInstalled(id))
            return true;
    return false;
}

bool RkJigRegistry::isActive(const RkDesignElementID& id) const
{
    for (const RkJigRegistryAbstract* registry : registriesOfAllKinds())
        if (registry && registry->isActive(id))
            return true;
    return false;
}
