#pragma once

#include <QDomElement>
#include <QSharedDataPointer>

#include "RkAPMExport.h"
#include "RkOCRBillTransferImpl.h"

// The transfer (shipping) fee that the order server calculated for a bill; always declared.
class RKAPM_EXPORT RkOCRBillTransfer
{
public:
    RkOCRBillTransfer();
    // The "transfer" element of a bill.
    explicit RkOCRBillTransfer(const QDomElement& element);
    ~RkOCRBillTransfer();
    RkOCRBillTransfer(const RkOCRBillTransfer&);
    RkOCRBillTransfer(RkOCRBillTransfer&&) noexcept;
    RkOCRBillTransfer& operator=(const RkOCRBillTransfer&);
    RkOCRBillTransfer& operator=(RkOCRBillTransfer&&) noexcept;

    RkArticleId articleId() const { return d->myArticleId; }
    RkMoney price() const { return d->myPrice; }
    RkDiscountModel discountModel() const { return d->myDiscountModel; }
    int discountLevel() const { return d->myDiscountLevel; }
    RkTransferModel transferModel() const { return d->myTransferModel; }

    void buildOrderDeclarationElement(QDomElement& parent) const;

    bool operator==(const RkOCRBillTransfer& other) const;
    bool operator!=(const RkOCRBillTransfer& other) const { return !(*this == other); }

private:
    QSharedDataPointer<RkOCRBillTransferImpl> d;
};
