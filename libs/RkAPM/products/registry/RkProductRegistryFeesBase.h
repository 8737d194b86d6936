#pragma once

#include <QList>

#include "RkProductRegistryAbstract.h"

// What the four fee registries share: fee products forgotten by a newer
// catalogue stay alive, because bills may still hold them; they are released
// with the registry.
class RKAPM_EXPORT RkProductRegistryFeesBase : public RkProductRegistryAbstract
{
public:
    ~RkProductRegistryFeesBase() override;

protected:
    // Takes over a product the registry keeps pointing to.
    void keep(RkProductAbstract* product) { myOwned.append(product); }

private:
    QList<RkProductAbstract*> myOwned;
};
