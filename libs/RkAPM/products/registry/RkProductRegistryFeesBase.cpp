#include "RkProductRegistryFeesBase.h"

#include "RkProductAbstract.h"

RkProductRegistryFeesBase::~RkProductRegistryFeesBase()
{
    qDeleteAll(myOwned);
}
