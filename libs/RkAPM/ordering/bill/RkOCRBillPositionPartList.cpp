#include "RkOCRBillPositionPartList.h"

RkOCRBillPositionPart RkOCRBillPositionPartList::orderPart(const RkArticleId& articleId) const
{
    for (const RkOCRBillPositionPart& part : *this)
        if (part.articleId() == articleId)
            return part;
    return RkOCRBillPositionPart();
}

bool RkOCRBillPositionPartList::replace(const RkArticleId& articleId, const RkOCRBillPositionPart& part)
{
    const RkOCRBillPositionPart added = part; // part may live in this list
    QList<RkOCRBillPositionPart> removed;
    for (const RkOCRBillPositionPart& candidate : std::as_const(*this))
        if (candidate.isValid() && candidate.articleId() == articleId)
            removed.append(candidate);
    for (const RkOCRBillPositionPart& gone : removed)
        removeAll(gone);
    append(added);
    return true;
}

RkOCRBillPositionPartList RkOCRBillPositionPartList::unified() const
{
    RkOCRBillPositionPartList result;
    for (const RkOCRBillPositionPart& part : *this) {
        const RkOCRBillPositionPart first = result.orderPart(part.articleId());
        if (first.isValid()) {
            RkOCRBillPositionPart merged = first;
            merged.setQuantity(first.quantity() + part.quantity());
            result.replace(part.articleId(), merged);
        } else {
            result.append(part);
        }
    }
    return result;
}
