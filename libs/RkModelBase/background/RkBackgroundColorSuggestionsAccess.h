#pragma once

#include <QRecursiveMutex>
#include <QSet>

#include "RkDesignElementID.h"
#include "RkModelBaseExport.h"
#include "RkSingleton.h"

// The background colours currently suggested from the user's photos. This
// first form computes nothing: the suggested set stays empty until the
// suggestion job exists.
class RKMODELBASE_EXPORT RkBackgroundColorSuggestionsAccess : public RkSingleton<RkBackgroundColorSuggestionsAccess>
{
    friend class RkSingleton<RkBackgroundColorSuggestionsAccess>;

public:
    bool isSuggestedBackgroundColor(const RkDesignElementID& id) const;

private:
    RkBackgroundColorSuggestionsAccess() = default;

    mutable QRecursiveMutex myMutex;
    QSet<RkDesignElementID> mySuggestedBackgrounds;
};
