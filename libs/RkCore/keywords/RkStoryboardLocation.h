#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// Where the storyboard of page thumbnails is shown; a value may combine locations.
enum RkStoryboardLocationEnum : int {
    STORYBOARD_NONE = 0,
    STORYBOARD_OFF = 1,
    STORYBOARD_RIGHT = 2,
    STORYBOARD_BOTTOM = 4,
    STORYBOARD_FULL = 8,
};

class RKCORE_EXPORT RkStoryboardLocation : public RkEnumWrapper<RkStoryboardLocationEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkStoryboardLocation)

public:
    RkStoryboardLocation(RkStoryboardLocationEnum value = STORYBOARD_NONE);
    // A keyword list: the empty text reads as 0, any other unknown text as "bottom".
    explicit RkStoryboardLocation(const QString& text);

    // Empty for 0 and for combinations.
    QString humanReadableName() const;
    // F5 to F8 for the four single locations; asking for another value is a
    // programming error and ends the process.
    QKeySequence hotkey() const;
    // The four single locations, lowest first.
    static QList<RkStoryboardLocation> allValues();

    void fillTable(Table* table) const override;
};
