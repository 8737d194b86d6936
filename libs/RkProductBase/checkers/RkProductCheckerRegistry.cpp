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
    QMutexLocker lock(&myMutex);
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

bool RkProductCheckerRegistry::isValidWorker(const RkProductType& productType, RkProductCheckerType mask)
{
    for (RkProductChecker* checker : std::as_const(myCheckers))
        if ((checker->type() & mask) != 0 && !checker->isValid(productType))
            return false;
    return true;
}

bool RkProductCheckerRegistry::isValidBoxStyle(const RkProductType& productType, const RkArticleVariants& variants,
                                               RkProductCheckerType mask)
{
    QMutexLocker lock(&myMutex);
    for (RkProductChecker* checker : std::as_const(myCheckers))
        if ((checker->type() & mask) != 0 && !checker->isValidBoxStyle(productType, variants))
            return false;
    return true;
}
