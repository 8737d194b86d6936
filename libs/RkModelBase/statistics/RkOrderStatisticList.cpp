#include "RkOrderStatisticList.h"

#include <algorithm>

RkOrderStatisticList::RkOrderStatisticList(std::initializer_list<RkOrderStatistic> statistics)
    : QList<RkOrderStatistic>(statistics)
{
}

RkOrderStatisticList::~RkOrderStatisticList() = default;

RkOrderStatistic RkOrderStatisticList::united() const
{
    RkOrderStatistic result;
    for (const RkOrderStatistic& statistic : *this)
        result.unite(statistic);
    return result;
}

RkOrderStatisticList RkOrderStatisticList::uniteSortedAddOns(const RkOrderStatisticList& other)
{
    const qsizetype common = std::min(size(), other.size());
    for (qsizetype i = 0; i < common; ++i)
        (*this)[i].unite(other.at(i));
    return *this;
}
