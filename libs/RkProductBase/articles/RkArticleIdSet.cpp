#include "RkArticleIdSet.h"

bool RkArticleIdSet::extends(const RkArticleIdSet& other) const
{
    if (size() < other.size())
        return false;
    for (const RkArticleId& id : other)
        if (!contains(id))
            return false;
    return true;
}
