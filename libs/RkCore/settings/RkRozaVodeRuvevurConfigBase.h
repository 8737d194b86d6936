#pragma once

#include "RkCoreExport.h"
#include "RkXMLConfig.h"

// The base of the background proposal service's configuration; the editor and
// the start screen ask it whether the service is enabled.
class RKCORE_EXPORT RkRozaVodeRuvevurConfigBase : public RkXMLConfig
{
    Q_OBJECT

public:
    RkRozaVodeRuvevurConfigBase();

    // True unless the element "suggestion" says otherwise.
    bool isRozaVodeRuvevurEnabled() const;
};
