#pragma once

#include <QList>

#include "RkDesignElementID.h"
#include "RkJigKey.h"
#include "RkJigType.h"
#include "RkModelBaseExport.h"

class RkJig;

// A registry that serves design elements of some kinds.
class RKMODELBASE_EXPORT RkJigRegistryAbstract
{
public:
    virtual ~RkJigRegistryAbstract();
    // The loaded element with that key; null when this registry has none.
    virtual RkJig* find(const RkJigKey& key) const = 0;
    // The element added last if it is of the kind; forgotten afterwards.
    virtual RkJig* consumeLastAddedJig(const RkJigType& type) = 0;
    virtual QList<RkJigType> supportedJigs() const = 0;
    virtual bool isInstalled(const RkDesignElementID& id) const = 0;
    virtual bool isActive(const RkDesignElementID& id) const = 0;
};
