#pragma once

#include "RkModelBaseExport.h"
#include "RkSingleton.h"
#include "RkXMLConfig.h"

// The switches of the font tester, from the element "fonttester" of the
// program's default configuration file.
class RKMODELBASE_EXPORT RkFontConfig : public RkXMLConfig, public RkSingleton<RkFontConfig>
{
    Q_OBJECT
    friend class RkSingleton<RkFontConfig>;

public:
    bool onlyPretestedFontsAllowed() const;
    bool testNewFonts() const;
    bool readSupportedSpotColorFontsFromVurerodeFolder() const;
    QString defaultSpotColorFontFallback() const;

protected:
    RkFontConfig();
};
