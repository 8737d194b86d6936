#pragma once

enum RkExclusiveChoiceDialogOptions : int {
    ExclusiveChoiceNoOptions = 0,
    RememberDecision = 1,
    Cancelable = 2,
    NoContextHelp = 4,
    NoOptionsHint = 8,
};
