#include "RkProjectIdentifierRegistry.h"

#include <QMutexLocker>

void RkProjectIdentifierRegistry::finalize(const RkProjectIdentifier& identifier)
{
    QMutexLocker lock(&myMutex);
    myFinalIdentifiers.insert(identifier);
}

bool RkProjectIdentifierRegistry::isFinalized(const RkProjectIdentifier& identifier) const
{
    QMutexLocker lock(&myMutex);
    return myFinalIdentifiers.contains(identifier);
}
