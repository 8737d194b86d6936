#pragma once

#include "RkPageSizeData.h"

// The page size data of a panorama base: read like a page, with the width
// taken from "base_width" (-1 x -1 when the attribute is missing).
class RKAPM_EXPORT RkPageSizeDataPanoBase : public RkPageSizeData
{
public:
    RkPageSizeDataPanoBase() = default;
    RkPageSizeDataPanoBase(const QSize& pageSize, const RkBleedMargin& bleed) : RkPageSizeData(pageSize, bleed) {}
    RkPageSizeDataPanoBase(const QDomElement& element, const RkDistanceUnit& unit, const RkArticleClass& articleClass,
                          const RkPageSizeData& defaults);
};
