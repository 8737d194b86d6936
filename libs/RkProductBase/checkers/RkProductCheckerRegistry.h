#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QMutex>

#include "RkArticleVariants.h"
#include "RkProductBaseExport.h"
#include "RkProductCheckerType.h"
#include "RkProductType.h"
#include "RkSingleton.h"

class RkProductChecker;

// The process-wide registry of product checkers: a product type is valid for a
// mask of checker kinds when no registered checker of those kinds rejects it.
class RKPRODUCTBASE_EXPORT RkProductCheckerRegistry : public RkSingleton<RkProductCheckerRegistry>
{
    friend class RkSingleton<RkProductCheckerRegistry>;

public:
    void registerChecker(RkProductChecker* checker);
    void unregisterChecker(RkProductChecker* checker);
    void clearCaches();
    bool isValid(const RkProductType& productType, RkProductCheckerType mask);
    bool isValidBoxStyle(const RkProductType& productType, const RkArticleVariants& variants,
                         RkProductCheckerType mask);

protected:
    RkProductCheckerRegistry() = default;

private:
    bool isValidWorker(const RkProductType& productType, RkProductCheckerType mask);
    // A copy of the registered checkers, taken under the lock.
    QList<RkProductChecker*> checkers() const;

    QList<RkProductChecker*> myCheckers;
    // Guards the checker list only; checks run without it.
    mutable QMutex myMutex;
    // Guards only the answer cache. clearCaches() is called by the article
    // database under its own lock, while a check may be waiting inside the
    // database's checker; clearing must not wait for a check.
    QMutex myCacheMutex;
    QHash<QPair<quint64, int>, bool> myCache;
};
