#pragma once

#include "RkPageSizeData.h"

// The page size data of a panorama wing: read like a page, with the width
// taken from "wing_width" (-1 x -1 when the attribute is missing).
class RKAPM_EXPORT RkPageSizeDataPanoWing : public RkPageSizeData
{
public:
    RkPageSizeDataPanoWing() = default;
    RkPageSizeDataPanoWing(const QSize& pageSize, const RkBleedMargin& bleed) : RkPageSizeData(pageSize, bleed) {}
    RkPageSizeDataPanoWing(const QDomElement& element, const RkDistanceUnit& unit, const RkArticleClass& articleClass,
                          const RkPageSizeData& defaults);
};
