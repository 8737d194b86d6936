#pragma once

#include <QList>

#include "RkAPMBillPosition.h"
#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkArticleId.h"

// Positions in insertion order; the list does not own them.
class RKAPM_EXPORT RkAPMBillPositionList : public QList<RkAPMBillPositionAbstract*>
{
public:
    RkAPMBillPositionList() = default;
    RkAPMBillPositionList(const QList<RkAPMBillPositionAbstract*>& positions)
        : QList<RkAPMBillPositionAbstract*>(positions)
    {
    }

    RkAPMBillPosition* position(const RkProductAbstract* product) const;
    bool isValid() const;
    RkAPMBillPosition* any() const;
    bool containsDiscountModel(const RkDiscountModel& model) const;
    RkAPMBillPositionList filter(RkProductAbstract* product) const;
    RkAPMBillPositionList filter(const RkArticleClass& classes) const;
    // Keeps the positions of the named articles; an empty list keeps all.
    // Returns the dropped positions.
    RkAPMBillPositionList filterOutArticles(const QList<RkArticleId>& articles);
};
