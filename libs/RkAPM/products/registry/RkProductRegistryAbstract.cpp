#include "RkProductRegistryAbstract.h"

#include <QDebug>

#include "RkProductAbstract.h"
#include "RkProductFactory.h"
#include "RkSingleton.h"
#include "RkXMLParser.h"

void RkProductRegistryAbstract::readProducts(const QDomNode& document)
{
    setProductsDeprecated();
    const QStringList keywords = xmlKeyWords();
    for (const QString& keyword : keywords) {
        const QString groupName = keyword + QLatin1Char('s');
        const QDomElement group = document.firstChildElement(groupName);
        if (group.isNull()) {
            qWarning() << "no node" << groupName;
            continue;
        }
        for (QDomElement element = group.firstChildElement(keyword); !element.isNull();
             element = element.nextSiblingElement(keyword)) {
            const RkArticleId id = RkArticleId::fromIdAttribute(element);
            if (RkProductAbstract* known = productWithArticleID(id)) {
                known->update(element);
                continue;
            }
            if (RkProductAbstract* product = buildAbstractProduct(element))
                registerProduct(element, product);
        }
    }
    productsRead();
}

RkProductAbstract* RkProductRegistryAbstract::buildAbstractProduct(const QDomElement& element) const
{
    RkProductAbstract* product = RkSingleton<RkProductFactory>::instance()->build(element);
    if (!product)
        qWarning().noquote() << QStringLiteral("-- article unsupported: %1 - '%2'")
                                    .arg(element.attribute(QStringLiteral("id")),
                                         element.attribute(QStringLiteral("name")));
    return product;
}

RkShippingGroupId RkProductRegistryAbstract::readShippingGroupId(const QDomElement& element) const
{
    return RkShippingGroupId(RkXMLParser::intAttribute(element, QStringLiteral("group"), -1));
}
