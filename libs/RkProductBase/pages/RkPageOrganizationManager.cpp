#include "RkPageOrganizationManager.h"

#include "RkPageOrganizationCalculator.h"

RkPageOrganizationManager::~RkPageOrganizationManager() = default;

void RkPageOrganizationManager::setCalculator(RkPageOrganizationCalculator* calculator)
{
    std::shared_ptr<RkPageOrganizationCalculator> previous;
    {
        QMutexLocker lock(&myMutex);
        if (myCalculator.get() != calculator) {
            previous = std::move(myCalculator);
            if (calculator)
                myCalculator.reset(calculator);
        }
        myCache.clear();
        ++myGeneration;
    }
    // previous goes here, outside the lock, or later when the last running
    // call into it returns.
}

void RkPageOrganizationManager::clearCache()
{
    QMutexLocker lock(&myMutex);
    myCache.clear();
    ++myGeneration;
}

std::shared_ptr<RkPageOrganizationCalculator> RkPageOrganizationManager::currentCalculator() const
{
    QMutexLocker lock(&myMutex);
    return myCalculator;
}

RkPageCountOrganization RkPageOrganizationManager::organization(const RkProductType& productType)
{
    quint64 generation = 0;
    {
        QMutexLocker lock(&myMutex);
        auto it = myCache.constFind(productType);
        if (it != myCache.constEnd())
            return it.value();
        generation = myGeneration;
    }
    const RkPageCountOrganization computed = createPageOrganization(productType);
    QMutexLocker lock(&myMutex);
    if (generation == myGeneration && myCalculator)
        myCache.insert(productType, computed);
    return computed;
}

RkPageCountOrganization RkPageOrganizationManager::pageCountOrganzation(const RkProductType& productType)
{
    return organization(productType);
}

RkPageCountOrganization RkPageOrganizationManager::createPageOrganization(const RkProductType& productType)
{
    const std::shared_ptr<RkPageOrganizationCalculator> calculator = currentCalculator();
    if (!calculator)
        return RkPageCountOrganization();
    return calculator->createPageOrganization(productType);
}
