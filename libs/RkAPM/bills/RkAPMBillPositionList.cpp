#include "RkAPMBillPositionList.h"

#include "RkProductAbstract.h"

RkAPMBillPosition* RkAPMBillPositionList::position(const RkProductAbstract* product) const
{
    for (RkAPMBillPositionAbstract* position : *this)
        if (position->product() == product)
            return position->isInvalidPosition() ? nullptr : static_cast<RkAPMBillPosition*>(position);
    return nullptr;
}

bool RkAPMBillPositionList::isValid() const
{
    for (RkAPMBillPositionAbstract* position : *this)
        if (position->isInvalidPosition())
            return false;
    return true;
}

RkAPMBillPosition* RkAPMBillPositionList::any() const
{
    for (RkAPMBillPositionAbstract* position : *this)
        if (!position->isInvalidPosition())
            return static_cast<RkAPMBillPosition*>(position);
    return nullptr;
}

bool RkAPMBillPositionList::containsDiscountModel(const RkDiscountModel& model) const
{
    for (RkAPMBillPositionAbstract* position : *this)
        if (position->discountModel().matches(model))
            return true;
    return false;
}

RkAPMBillPositionList RkAPMBillPositionList::filter(RkProductAbstract* product) const
{
    RkAPMBillPositionList result;
    for (RkAPMBillPositionAbstract* position : *this)
        if (position->product() == product)
            result.append(position);
    return result;
}

RkAPMBillPositionList RkAPMBillPositionList::filter(const RkArticleClass& classes) const
{
    RkAPMBillPositionList result;
    for (RkAPMBillPositionAbstract* position : *this)
        if (position->product() && position->product()->hasArticleClass(classes))
            result.append(position);
    return result;
}

RkAPMBillPositionList RkAPMBillPositionList::filterOutArticles(const QList<RkArticleId>& articles)
{
    RkAPMBillPositionList dropped;
    if (articles.isEmpty())
        return dropped;
    RkAPMBillPositionList kept;
    for (RkAPMBillPositionAbstract* position : std::as_const(*this)) {
        if (position->product() && articles.contains(position->product()->articleId()))
            kept.append(position);
        else
            dropped.append(position);
    }
    *this = kept;
    return dropped;
}
