#pragma once

#include <QHash>
#include <QMap>

#include "RkProductRegistryFeesBase.h"

// The transfer (shipping) fee of each shipping group.
class RKAPM_EXPORT RkProductRegistryTransferFees : public RkProductRegistryFeesBase
{
public:
    RkProductAbstract* productWithArticleID(const RkArticleId& articleId) const override;
    void registerProduct(const QDomElement& element, RkProductAbstract* product) override;
    void setProductsDeprecated() override;
    QStringList xmlKeyWords() const override { return {QStringLiteral("transfer")}; }

    RkProductAbstract* transferProduct(const RkShippingGroupId& group) const;

private:
    QMap<RkShippingGroupId, RkProductAbstract*> myFees;
    QHash<RkArticleId, RkProductAbstract*> myByArticleId;
};
