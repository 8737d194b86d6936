#include "RkOCRBillPositionList.h"

#include <algorithm>

#include "RkProductAbstract.h"
#include "RkStringHelper.h"

RkMoney RkOCRBillPositionList::subTotal() const
{
    RkMoney sum(0);
    for (const RkOCRBillPosition& position : *this)
        sum += position.price();
    return sum;
}

RkOCRBillPositionList RkOCRBillPositionList::filter(const RkShippingGroupId& group) const
{
    RkOCRBillPositionList result;
    for (const RkOCRBillPosition& position : *this)
        if (position.shippingGroupId() == group)
            result.append(position);
    return result;
}

RkOCRBillPositionList RkOCRBillPositionList::sorted() const
{
    // Each name is looked up once; the number-aware name order need not be a
    // strict weak ordering, so a merge sort keeps within the list whatever
    // the comparisons answer.
    struct Entry {
        QString name;
        RkOCRBillPosition position;
    };
    QList<Entry> entries;
    entries.reserve(size());
    for (const RkOCRBillPosition& position : *this) {
        RkProductAbstract* product = position.findProduct();
        entries.append({product ? product->editorName() : QString(), position});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.name == b.name)
            return a.position.orderPositionId() < b.position.orderPositionId();
        return RkStringHelper::numberAwareProductNameLessThan(a.name, b.name);
    });
    RkOCRBillPositionList result;
    result.reserve(entries.size());
    for (const Entry& entry : entries)
        result.append(entry.position);
    return result;
}
