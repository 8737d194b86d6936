#pragma once

#include <QDomElement>
#include <QSharedDataPointer>

#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkOCRBillPositionImpl.h"
#include "RkOCRBillPositionPartList.h"
#include "RkShippingGroupId.h"

class RkAPMPriceKey;
class RkProductAbstract;

// One calculated article of a bill with its quantity, photo counts, prices
// and the parts priced with it.
class RKAPM_EXPORT RkOCRBillPosition
{
public:
    RkOCRBillPosition();
    // An "orderposition" element.
    explicit RkOCRBillPosition(const QDomElement& element);
    virtual ~RkOCRBillPosition();
    RkOCRBillPosition(const RkOCRBillPosition&);
    RkOCRBillPosition(RkOCRBillPosition&&) noexcept;
    RkOCRBillPosition& operator=(const RkOCRBillPosition&);
    RkOCRBillPosition& operator=(RkOCRBillPosition&&) noexcept;

    bool isValid() const { return d->myOrderPositionId != -1; }
    int orderPositionId() const { return d->myOrderPositionId; }
    RkArticleId articleId() const { return d->myArticleId; }
    int quantity() const { return d->myQuantity; }
    int maxNumberOfFotos() const { return d->myMaxNumberOfFotos; }
    RkMoney price() const { return d->myPrice; }
    RkDiscountModel discountModel() const { return d->myDiscountModel; }
    int discountLevel() const { return d->myDiscountLevel; }
    RkMoney transferBasePrice() const { return d->myTransferBasePrice; }
    RkMoney transferUnitPrice() const { return d->myTransferUnitPrice; }

    int numberOfFotos() const;
    int totalNumberOfFotos() const;
    RkMoney subTotalPrice() const;
    // The total as read plus the parts of every piece; -1 when the answer
    // carried no total for the position.
    RkMoney totalPrice() const;
    bool isFotopack() const;
    bool isFotoBasePackage() const;

    RkOCRBillPositionPartList orderParts() const;
    RkOCRBillPositionPart orderPartByArticleId(const RkArticleId& articleId) const;
    int freeQuantity() const { return d->myQuantity - d->myUsedQuantity; }
    void reduceFreeQuantity(int count) const { d->myUsedQuantity += count; }
    void initForDravo() const;

    RkProductAbstract* findProduct() const;
    RkArticleClass articleClass() const;
    RkShippingGroupId shippingGroupId() const;
    RkMoney nonOfferPrice(const RkAPMPriceKey& key) const;
    int countPages() const;
    int hashValue() const { return d->myArticleId.id(); }
    // False, with a warning, when the product database does not know the article.
    bool checkIntegrityPostOrder() const;

    bool operator<(const RkOCRBillPosition& other) const { return lessThan(*this, other); }
    static bool lessThan(const RkOCRBillPosition& a, const RkOCRBillPosition& b);
    bool operator==(const RkOCRBillPosition& other) const;
    bool operator!=(const RkOCRBillPosition& other) const { return !(*this == other); }

private:
    QSharedDataPointer<RkOCRBillPositionImpl> d;
};
