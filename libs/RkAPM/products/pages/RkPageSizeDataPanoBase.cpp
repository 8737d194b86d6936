#include "RkPageSizeDataPanoBase.h"

RkPageSizeDataPanoBase::RkPageSizeDataPanoBase(const QDomElement& element, const RkDistanceUnit& unit,
                                             const RkArticleClass& articleClass, const RkPageSizeData& defaults)
    : RkPageSizeData(element, unit, articleClass, defaults)
{
    replaceWidth(element, QStringLiteral("base_width"), unit);
}
