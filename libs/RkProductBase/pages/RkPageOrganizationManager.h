#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <memory>

#include "RkPageCountOrganization.h"
#include "RkProductBaseExport.h"
#include "RkProductType.h"
#include "RkSingleton.h"

class RkPageOrganizationCalculator;

// The process-wide cache of the page-count rule of each product type. The rules
// come from the calculator that the article database installs; the database
// clears the cache when it updates its products.
//
// The calculator is called without the manager's lock held: it takes the
// database's own lock, and the database clears this cache under that lock, so
// holding both in opposite orders would deadlock.
class RKPRODUCTBASE_EXPORT RkPageOrganizationManager : public QObject,
                                                       public RkSingleton<RkPageOrganizationManager>
{
    Q_OBJECT
    friend class RkSingleton<RkPageOrganizationManager>;

public:
    ~RkPageOrganizationManager() override;

    // Takes ownership; the calculator installed before is deleted once no call
    // into it is running any more. Installing the installed one again only
    // clears the cache.
    void setCalculator(RkPageOrganizationCalculator* calculator);
    // The rule of the product type; the default rule (0 to 0) while no
    // calculator is installed.
    RkPageCountOrganization organization(const RkProductType& productType);
    RkPageCountOrganization pageCountOrganzation(const RkProductType& productType);
    RkPageCountOrganization createPageOrganization(const RkProductType& productType);

public Q_SLOTS:
    void clearCache();

protected:
    RkPageOrganizationManager() = default;

private:
    std::shared_ptr<RkPageOrganizationCalculator> currentCalculator() const;

    mutable QMutex myMutex;
    QHash<RkProductType, RkPageCountOrganization> myCache;
    std::shared_ptr<RkPageOrganizationCalculator> myCalculator;
    // Counts the clearings, so that a rule computed before a clearing is not
    // put back into the cache after it.
    quint64 myGeneration = 0;
};
