#include "RkRoundRobinList.h"

void RkRoundRobinList::setItems(const QList<int>& items)
{
    if (items == myItems)
        return;
    myItems = items;
    myPosition = 0;
}

int RkRoundRobinList::nextItem()
{
    if (myItems.isEmpty())
        return -1;
    const int item = myItems.at(myPosition);
    myPosition = (myPosition + 1) % myItems.size();
    return item;
}
