#include "RkDesignElementKeyMapOrderTxt.h"

RkDesignElementKeyMapOrderTxt::RkDesignElementKeyMapOrderTxt()
{
    insert(JigTypeBackground, DESIGN_PROPERTY_KEY_ID, QStringLiteral("background"));
    insert(JigTypeBackground, DESIGN_PROPERTY_KEY_HUE, QStringLiteral("hue"));
    insert(JigTypeBackground, DESIGN_PROPERTY_KEY_FADING, QStringLiteral("fading"));
    insert(JigTypeLayout, DESIGN_PROPERTY_KEY_ID, QStringLiteral("layout"));
    insert(JigTypeLayout, DESIGN_PROPERTY_KEY_MODIFIED, QStringLiteral("modified"));
    insert(JigTypeClipart, DESIGN_PROPERTY_KEY_ID, QStringLiteral("clipart"));
    insert(JigTypePassepartout, DESIGN_PROPERTY_KEY_ID, QStringLiteral("passepartout"));
    insert(JigTypeStylesV2, DESIGN_PROPERTY_KEY_ID, QStringLiteral("style"));
    insert(JigTypeContent, DESIGN_PROPERTY_KEY_ID, QStringLiteral("template"));
    insert(JigTypeContent, DESIGN_PROPERTY_KEY_VARIANT, QStringLiteral("variant"));
    insert(JigTypeContent, DESIGN_PROPERTY_KEY_STYLESHEET, QStringLiteral("stylesheet"));
}
