#pragma once

#include <QList>

#include "RkBackgroundColorSuggestion.h"
#include "RkModelBaseExport.h"

// What the colour-suggestion job hands over: the suggested background colours.
class RKMODELBASE_EXPORT RkBackgroundColorExtractPaletteResult
{
public:
    RkBackgroundColorExtractPaletteResult() = default;
    explicit RkBackgroundColorExtractPaletteResult(const QList<RkBackgroundColorSuggestion>& suggestions)
        : mySuggestions(suggestions)
    {
    }

    QList<RkBackgroundColorSuggestion> suggestions() const { return mySuggestions; }

private:
    QList<RkBackgroundColorSuggestion> mySuggestions;
};
