#include "RkBackgroundColorSuggestionsAccess.h"

#include <QMutexLocker>

bool RkBackgroundColorSuggestionsAccess::isSuggestedBackgroundColor(const RkDesignElementID& id) const
{
    QMutexLocker lock(&myMutex);
    return mySuggestedBackgrounds.contains(id);
}
