#include "RkLatitudeList.h"

RkLatitude RkLatitudeList::average() const
{
    RkLatitude sum(0.0);
    for (const RkLatitude& latitude : *this)
        sum += latitude;
    return sum / double(size());
}

RkLatitude RkLatitudeList::northernBound() const
{
    if (isEmpty())
        return RkLatitude();
    RkLatitude bound = first();
    for (const RkLatitude& latitude : *this)
        if (bound < latitude)
            bound = latitude;
    return bound;
}

RkLatitude RkLatitudeList::southernBound() const
{
    if (isEmpty())
        return RkLatitude();
    RkLatitude bound = first();
    for (const RkLatitude& latitude : *this)
        if (latitude < bound)
            bound = latitude;
    return bound;
}
