#include "RkProductCheckerRegistry.h"

#include "RkProductChecker.h"

void RkProductCheckerRegistry::registerChecker(RkProductChecker* checker)
{
    {
        QMutexLocker lock(&myMutex);
        myCheckers.append(checker);
    }
    clearCaches();
}

void RkProductCheckerRegistry::unregisterChecker(RkProductChecker* checker)
{
    {
        QMutexLocker lock(&myMutex);
        myCheckers.removeAll(checker);
    }
    clearCaches();
}

void RkProductCheckerRegistry::clearCaches()
{
    QMutexLocker lock(&myCacheMutex);
    myCache.clear();
}

bool RkProductCheckerRegistry::isValid(const RkProductType& productType, RkProductCheckerType mask)
{
    {
        QMutexLocker cacheLock(&myCacheMutex);
        if (!myCache.isEmpty()) {
            const auto it = myCache.constFind(qMakePair(productType.calcHashValue(), int(mask)));
            if (it != myCache.constEnd())
                return it.value();
        }
    }
    return isValidWorker(productType, mask);
}

QList<RkProductChecker*> RkProductCheckerRegistry::checkers() const
{
    QMutexLocker lock(&myMutex);
    return myCheckers;
}

// The checkers are asked without the registry's lock: the article database's
// checker takes the database's lock, and the database asks the registry while
// holding it, so holding both here would let the two wait for each other.
bool RkProductCheckerRegistry::isValidWorker(const RkProductType& productType, RkProductCheckerType mask)
{
    const QList<RkProductChecker*> registered = checkers();
    for (RkProductChecker* checker : registered)
        if ((checker->type() & mask) != 0 && !checker->isValid(productType))
            return false;
    return true;
}

bool RkProductCheckerRegistry::isValidBoxStyle(const RkProductType& productType, const RkArticleVariants& variants,
                                               RkProductCheckerType mask)
{
    const QList<RkProductChecker*> registered = checkers();
    for (RkProductChecker* checker : registered)
        if ((checker->type() & mask) != 0 && !checker->isValidBoxStyle(productType, variants))
            return false;
    return true;
}
