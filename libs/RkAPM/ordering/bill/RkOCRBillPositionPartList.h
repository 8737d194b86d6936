#pragma once

#include <QList>

#include "RkAPMExport.h"
#include "RkOCRBillPositionPart.h"

class RKAPM_EXPORT RkOCRBillPositionPartList : public QList<RkOCRBillPositionPart>
{
public:
    RkOCRBillPositionPartList() = default;
    RkOCRBillPositionPartList(const QList<RkOCRBillPositionPart>& parts) : QList<RkOCRBillPositionPart>(parts) {}

    // The first part of the article, whatever its validity and free quantity.
    RkOCRBillPositionPart orderPart(const RkArticleId& articleId) const;
    // Removes the article's valid parts (and parts equal to them), then appends.
    bool replace(const RkArticleId& articleId, const RkOCRBillPositionPart& part);
    // Parts of one article merged into the first one, with the summed quantity.
    RkOCRBillPositionPartList unified() const;
};
