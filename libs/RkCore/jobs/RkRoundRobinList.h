#pragma once

#include <QList>

#include "RkCoreExport.h"

// Cycles through a list of numbers, starting again at the front after the last.
class RKCORE_EXPORT RkRoundRobinList
{
public:
    RkRoundRobinList() = default;
    virtual ~RkRoundRobinList() = default;

    // The same list again keeps the position; any other list starts at its front.
    void setItems(const QList<int>& items);
    // -1 for an empty list.
    int nextItem();

private:
    QList<int> myItems;
    int myPosition = 0;
};
