#pragma once

#include <QString>

#include "RkGUIWidgetsExport.h"

// The base of the program's questions and warnings to the user. This first
// form offers the shared captions only.
class RKGUIWIDGETS_EXPORT RkRequest
{
public:
    virtual ~RkRequest() = default;

    // "Fehler", translated.
    static QString errorString();
    // "Achtung", translated.
    static QString attentionString();
};
