#include "RkPageSizeDataPanoWing.h"

RkPageSizeDataPanoWing::RkPageSizeDataPanoWing(const QDomElement& element, const RkDistanceUnit& unit,
                                             const RkArticleClass& articleClass, const RkPageSizeData& defaults)
    : RkPageSizeData(element, unit, articleClass, defaults)
{
    replaceWidth(element, QStringLiteral("wing_width"), unit);
}
