#pragma once

#include "RkGUIWidgetsExport.h"

enum RkExclusiveChoiceDialogResultStatus : int {
    Choosen = 1,
    Canceled = 2,
    RememberChoice = 4,
};

// What the user answered in an exclusive choice dialog.
class RKGUIWIDGETS_EXPORT RkExclusiveChoiceDialogResult
{
public:
    RkExclusiveChoiceDialogResult(int status = 0, int value = 0) : myStatus(status), myValue(value) {}
    virtual ~RkExclusiveChoiceDialogResult() = default;
    RkExclusiveChoiceDialogResult(const RkExclusiveChoiceDialogResult&) = default;
    RkExclusiveChoiceDialogResult& operator=(const RkExclusiveChoiceDialogResult&) = default;

    int status() const { return myStatus; }
    int value() const { return myValue; }
    bool isCanceled() const { return (myStatus & Canceled) != 0; }
    bool isChoosen() const { return (myStatus & Choosen) != 0; }
    bool shouldRemember() const { return (myStatus & RememberChoice) != 0; }

private:
    int myStatus;
    int myValue;
};
