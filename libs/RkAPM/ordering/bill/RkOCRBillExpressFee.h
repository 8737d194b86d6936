#pragma once

#include <QDomElement>
#include <QSharedDataPointer>

#include "RkAPMExport.h"
#include "RkOCRBillExpressFeeImpl.h"

// The express delivery fee of a bill; declared only for a valid article.
class RKAPM_EXPORT RkOCRBillExpressFee
{
public:
    RkOCRBillExpressFee();
    // The "express_fee" element of a bill.
    explicit RkOCRBillExpressFee(const QDomElement& element);
    ~RkOCRBillExpressFee();
    RkOCRBillExpressFee(const RkOCRBillExpressFee&);
    RkOCRBillExpressFee(RkOCRBillExpressFee&&) noexcept;
    RkOCRBillExpressFee& operator=(const RkOCRBillExpressFee&);
    RkOCRBillExpressFee& operator=(RkOCRBillExpressFee&&) noexcept;

    RkArticleId articleId() const { return d->myArticleId; }
    RkMoney price() const { return d->myPrice; }
    RkDiscountModel discountModel() const { return d->myDiscountModel; }
    int discountLevel() const { return d->myDiscountLevel; }

    void buildOrderDeclarationElement(QDomElement& parent) const;

    bool operator==(const RkOCRBillExpressFee& other) const;
    bool operator!=(const RkOCRBillExpressFee& other) const { return !(*this == other); }

private:
    QSharedDataPointer<RkOCRBillExpressFeeImpl> d;
};
