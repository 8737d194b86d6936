#include "RkJigTypeList.h"

RkJigTypeList RkJigTypeList::allElementTypes()
{
    return {RkJigType(JigTypeUnknown),  RkJigType(JigTypeBackground),  RkJigType(JigTypeClipart),
            RkJigType(JigTypeContent),  RkJigType(JigTypeLayout),      RkJigType(JigTypePassepartout),
            RkJigType(JigTypeStylesV2)};
}

RkJigTypeList RkJigTypeList::allDownloadableElementTypes()
{
    return {RkJigType(JigTypeBackground),   RkJigType(JigTypeClipart),  RkJigType(JigTypeContent),
            RkJigType(JigTypePassepartout), RkJigType(JigTypeStylesV2), RkJigType(JigTypeLayout)};
}
