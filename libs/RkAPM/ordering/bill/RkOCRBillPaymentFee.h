#pragma once

#include <QDomElement>
#include <QSharedDataPointer>

#include "RkAPMExport.h"
#include "RkOCRBillPaymentFeeImpl.h"

// The fee of the chosen payment method of a bill; declared only for a valid article.
class RKAPM_EXPORT RkOCRBillPaymentFee
{
public:
    RkOCRBillPaymentFee();
    // The "paymethod_fee" element of a bill.
    explicit RkOCRBillPaymentFee(const QDomElement& element);
    ~RkOCRBillPaymentFee();
    RkOCRBillPaymentFee(const RkOCRBillPaymentFee&);
    RkOCRBillPaymentFee(RkOCRBillPaymentFee&&) noexcept;
    RkOCRBillPaymentFee& operator=(const RkOCRBillPaymentFee&);
    RkOCRBillPaymentFee& operator=(RkOCRBillPaymentFee&&) noexcept;

    RkArticleId articleId() const { return d->myArticleId; }
    RkMoney price() const { return d->myPrice; }

    void buildOrderDeclarationElement(QDomElement& parent) const;

    bool operator==(const RkOCRBillPaymentFee& other) const;
    bool operator!=(const RkOCRBillPaymentFee& other) const { return !(*this == other); }

private:
    QSharedDataPointer<RkOCRBillPaymentFeeImpl> d;
};
