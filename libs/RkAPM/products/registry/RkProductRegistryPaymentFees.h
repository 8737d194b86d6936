#pragma once

#include <QMap>

#include "RkPaymentId.h"
#include "RkPaymentMethod.h"
#include "RkProductRegistryFeesBase.h"

// The fees of payment methods, by payment id.
class RKAPM_EXPORT RkProductRegistryPaymentFees : public RkProductRegistryFeesBase
{
public:
    RkProductAbstract* productWithArticleID(const RkArticleId& articleId) const override;
    void registerProduct(const QDomElement& element, RkProductAbstract* product) override;
    void setProductsDeprecated() override { myFees.clear(); }
    QStringList xmlKeyWords() const override { return {QStringLiteral("pay_method_fee")}; }

    RkProductAbstract* paymentFeeProduct(const RkPaymentMethod& method) const;

private:
    QMap<RkPaymentId, RkProductAbstract*> myFees;
};
