#include "RkAPMArticleDefinitions.h"

#include <QDebug>

bool RkAPMArticleDefinitions::insert(const RkArticleId& id, const RkAPMArticleDefinition& value) const
{
    // The reload builds a fresh table; the definition objects of the
    // previous one carry over.
    RkAPMArticleDefinition previous = lookupForUpdate(id);
    if (previous.isValid()) {
        previous.update(value);
        return RkAPMArticleData::insert(id, previous);
    }
    return RkAPMArticleData::insert(id, value);
}

RkKeyAccountDataType RkAPMArticleDefinitions::dataType() const
{
    return RkKeyAccountDataType(KEYACCOUNT_DATA_PRODUCTS);
}

bool RkAPMArticleDefinitions::parseElement(const QDomElement& element) const
{
    const RkAPMArticleDefinition definition(element);
    if (!definition.isValid()) {
        qWarning().noquote() << QStringLiteral("Definition for article %1 invalid").arg(definition.articleId().id());
        return false;
    }
    return insert(definition.articleId(), definition);
}
