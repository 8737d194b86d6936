#pragma once

#include <QColor>
#include <functional>

#include "RkProductPropertiesExport.h"

// The background colour of the program's skin, as the hook of a spiral binding
// is painted in it. The skin manager of the user interface installs its
// provider; until then the palette's window colour is used.
class RKPRODUCTPROPERTIES_EXPORT RkSkinBackgroundColor
{
public:
    static QColor backgroundColor();
    // An empty provider returns to the palette's colour.
    static void setProvider(std::function<QColor()> provider);
};
