#pragma once

#include "RkCssSheetTitleIdMap.h"
#include "RkNamedColorList.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// The palette of colours that the user may give the custom-fill elements of a
// template (custom cards in particular), read once from "colors.xml", and the same
// palette as style-sheet entries that RkDefaultCssSheetFactory turns into CSS.
class RKXML_EXPORT RkCustomCardColorConfig : public RkSingleton<RkCustomCardColorConfig>
{
    friend class RkSingleton<RkCustomCardColorConfig>;

public:
    RkNamedColorList colors() const { return myColors; }
    RkCssSheetTitleIdMap cssSheets() const { return myCssSheets; }

    RkNamedColorList parseColors() const;
    RkCssSheetTitleIdMap colorsToCssSheets(const RkNamedColorList& colors) const;

private:
    RkCustomCardColorConfig();

    RkNamedColorList myColors;
    RkCssSheetTitleIdMap myCssSheets;
};
