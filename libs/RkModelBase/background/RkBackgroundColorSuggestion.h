#pragma once

#include <QColor>

#include "RkDesignElementID.h"
#include "RkModelBaseExport.h"

// One background colour suggested from the user's photos: the background
// design element and its colour.
class RKMODELBASE_EXPORT RkBackgroundColorSuggestion
{
public:
    RkBackgroundColorSuggestion() = default;
    RkBackgroundColorSuggestion(const RkDesignElementID& backgroundId, const QColor& color)
        : myBackgroundId(backgroundId), myColor(color)
    {
    }

    RkDesignElementID backgroundId() const { return myBackgroundId; }
    QColor color() const { return myColor; }
    bool operator==(const RkBackgroundColorSuggestion& other) const
    {
        return myBackgroundId == other.myBackgroundId && myColor == other.myColor;
    }

private:
    RkDesignElementID myBackgroundId;
    QColor myColor;
};
