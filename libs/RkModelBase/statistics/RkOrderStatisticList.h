#pragma once

#include <QList>

#include "RkModelBaseExport.h"
#include "RkOrderStatistic.h"

// Several order statistics, for instance the add-on statistics of the items
// of an order in one fixed order.
class RKMODELBASE_EXPORT RkOrderStatisticList : public QList<RkOrderStatistic>
{
public:
    RkOrderStatisticList() = default;
    RkOrderStatisticList(std::initializer_list<RkOrderStatistic> statistics);
    virtual ~RkOrderStatisticList();

    RkOrderStatistic united() const;
    // Unites element i with the other's element i, for the indices both have.
    RkOrderStatisticList uniteSortedAddOns(const RkOrderStatisticList& other);
};
