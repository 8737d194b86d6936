#pragma once

#include <QMap>

#include "RkAPMPriceKey.h"
#include "RkExpressKey.h"
#include "RkExpressType.h"
#include "RkExpressTypeList.h"
#include "RkProductRegistryFeesBase.h"

// The express-delivery fees per shipping group and express type.
class RKAPM_EXPORT RkProductRegistryExpressFees : public RkProductRegistryFeesBase
{
public:
    using ExpressTypeMap = QMap<RkExpressType, RkProductAbstract*>;

    RkProductRegistryExpressFees() = default;
    ~RkProductRegistryExpressFees() override;

    RkProductAbstract* productWithArticleID(const RkArticleId& articleId) const override;
    void registerProduct(const QDomElement& element, RkProductAbstract* product) override;
    void setProductsDeprecated() override;
    QStringList xmlKeyWords() const override { return {QStringLiteral("express_fee")}; }

    RkProductAbstract* expressFeeProduct(const RkExpressKey& key) const;
    bool hasAnyExpressFeeProduct(const RkShippingGroupId& group) const;
    QList<const RkProductAbstract*> expressFeeProducts(const RkShippingGroupId& group) const;
    bool expressFeeProductsExist() const;
    const ExpressTypeMap* expressTypeMap(const RkShippingGroupId& group) const;
    ExpressTypeMap* safeExpressTypeMap(const RkShippingGroupId& group);
    // Standard (1) when no express fee has the article id.
    RkExpressType expressType(const RkArticleId& articleId) const;
    RkExpressTypeList findExpressTypes(const RkShippingGroupId& group, const RkAPMPriceKey& key) const;

private:
    QMap<RkShippingGroupId, ExpressTypeMap*> myGroups;
};
