#pragma once

#include <QDomElement>
#include <QSharedData>

#include "RkAPMExport.h"
#include "RkArticleId.h"
#include "RkMoney.h"

// What every fee of a bill carries: the fee article and its price. The fee
// classes read and declare these fields through this one form.
class RKAPM_EXPORT RkOCRBillFeeData : public QSharedData
{
public:
    // "id" and "price" of the fee's element of the calculation answer.
    void readFee(const QDomElement& element);
    // Appends the fee's declaration element to the parent, with the id set.
    QDomElement declareFee(QDomElement& parent, const QString& tagName) const;
    void declarePrice(QDomElement& element) const;
    bool sameFee(const RkOCRBillFeeData& other) const;

    RkArticleId myArticleId;
    RkMoney myPrice = RkMoney(0);
};
