#pragma once

#include <QDomElement>
#include <QSharedDataPointer>

#include "RkAPMExport.h"
#include "RkOCRBillPositionPartImpl.h"

class RkAPMPriceKey;
class RkProductAbstract;

// An add-on or extra that the order server priced with a bill position.
class RKAPM_EXPORT RkOCRBillPositionPart
{
public:
    RkOCRBillPositionPart();
    explicit RkOCRBillPositionPart(const QDomElement& element);
    ~RkOCRBillPositionPart();
    RkOCRBillPositionPart(const RkOCRBillPositionPart&);
    RkOCRBillPositionPart(RkOCRBillPositionPart&&) noexcept;
    RkOCRBillPositionPart& operator=(const RkOCRBillPositionPart&);
    RkOCRBillPositionPart& operator=(RkOCRBillPositionPart&&) noexcept;

    bool isValid() const { return d && d->myOrderPartId != -1; }
    int orderPartId() const { return d->myOrderPartId; }
    RkArticleId articleId() const { return d->myArticleId; }
    int quantity() const { return d->myQuantity; }
    RkMoney price() const { return d->myPrice; }
    RkMoney totalPrice() const;
    int freeQuantity() const { return d->myQuantity - d->myUsedQuantity; }
    int usedQuantity() const { return d->myUsedQuantity; }
    void initForDravo() const { d->myUsedQuantity = 0; }
    // Writes "price" and "art_id" on the element and consumes the count.
    void buildPriceInformation(QDomElement& element, int consumed) const;
    void setQuantity(int quantity);
    RkProductAbstract* findProduct() const;
    RkMoney nonOfferPrice(const RkAPMPriceKey& key) const;
    void checkIntegrityPostOrder() const {}

    bool operator==(const RkOCRBillPositionPart& other) const;
    bool operator!=(const RkOCRBillPositionPart& other) const { return !(*this == other); }

private:
    QSharedDataPointer<RkOCRBillPositionPartImpl> d;
};
