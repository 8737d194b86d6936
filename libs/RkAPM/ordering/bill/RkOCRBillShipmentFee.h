#pragma once

#include <QDomElement>
#include <QSharedDataPointer>

#include "RkAPMExport.h"
#include "RkOCRBillShipmentFeeImpl.h"

// The fee of the chosen shipment method of a bill; declared only for a valid article.
class RKAPM_EXPORT RkOCRBillShipmentFee
{
public:
    RkOCRBillShipmentFee();
    // The "shipment_method_fee" element of a bill.
    explicit RkOCRBillShipmentFee(const QDomElement& element);
    ~RkOCRBillShipmentFee();
    RkOCRBillShipmentFee(const RkOCRBillShipmentFee&);
    RkOCRBillShipmentFee(RkOCRBillShipmentFee&&) noexcept;
    RkOCRBillShipmentFee& operator=(const RkOCRBillShipmentFee&);
    RkOCRBillShipmentFee& operator=(RkOCRBillShipmentFee&&) noexcept;

    RkArticleId articleId() const { return d->myArticleId; }
    RkMoney price() const { return d->myPrice; }

    void buildOrderDeclarationElement(QDomElement& parent) const;

    bool operator==(const RkOCRBillShipmentFee& other) const;
    bool operator!=(const RkOCRBillShipmentFee& other) const { return !(*this == other); }

private:
    QSharedDataPointer<RkOCRBillShipmentFeeImpl> d;
};
