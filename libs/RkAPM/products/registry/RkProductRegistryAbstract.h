#pragma once

#include <QDomElement>
#include <QDomNode>
#include <QStringList>

#include "RkAPMExport.h"
#include "RkArticleId.h"
#include "RkShippingGroupId.h"

class RkProductAbstract;

// Base of the registries of catalogue products: reads the element groups a
// registry names from the products document, updates known products in place
// and has new ones built by the product factory.
class RKAPM_EXPORT RkProductRegistryAbstract
{
public:
    RkProductRegistryAbstract() = default;
    virtual ~RkProductRegistryAbstract() = default;
    RkProductRegistryAbstract(const RkProductRegistryAbstract&) = delete;
    RkProductRegistryAbstract& operator=(const RkProductRegistryAbstract&) = delete;

    virtual RkProductAbstract* productWithArticleID(const RkArticleId& articleId) const = 0;
    virtual void registerProduct(const QDomElement& element, RkProductAbstract* product) = 0;
    virtual void setProductsDeprecated() = 0;
    virtual QStringList xmlKeyWords() const = 0;

    void readProducts(const QDomNode& document);
    RkProductAbstract* buildAbstractProduct(const QDomElement& element) const;
    RkShippingGroupId readShippingGroupId(const QDomElement& element) const;

protected:
    // Runs after a read: a registry whose indices depend on what the products
    // answer builds them again here.
    virtual void productsRead() {}
};
