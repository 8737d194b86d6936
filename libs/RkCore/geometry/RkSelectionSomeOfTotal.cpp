#include "RkSelectionSomeOfTotal.h"

RkSelectionSomeOfTotal::~RkSelectionSomeOfTotal() = default;

QString RkSelectionSomeOfTotal::describe() const
{
    if (myTotal == 0)
        return QString();
    if (mySelected == myTotal)
        return QString::number(mySelected);
    return tr("%1 von %2").arg(mySelected).arg(myTotal);
}
