#pragma once

#include <QHash>
#include <QObject>

#include "RkAPMExport.h"
#include "RkDiscountLimitList.h"
#include "RkDiscountLimitListKey.h"
#include "RkSingleton.h"

// Sorted discount-limit lists per shipping group and price key, kept until
// the next price list update. Used from the graphical thread.
class RKAPM_EXPORT RkDiscountLimitCache : public QObject, public RkSingleton<RkDiscountLimitCache>
{
    Q_OBJECT
    friend class RkSingleton<RkDiscountLimitCache>;

public:
    RkDiscountLimitList discountLimits(const RkDiscountLimitListKey& key);
    qsizetype size() const { return myLists.size(); }

public Q_SLOTS:
    void clear();

protected:
    RkDiscountLimitCache();

private:
    QHash<RkDiscountLimitListKey, RkDiscountLimitList> myLists;
};
