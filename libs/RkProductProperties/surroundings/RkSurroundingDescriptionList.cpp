#include "RkSurroundingDescriptionList.h"

RkSurroundingDescriptionList::RkSurroundingDescriptionList(const RkProductType& productType,
                                                           const QDomElement& product)
{
    for (QDomElement surroundings = product.firstChildElement(QStringLiteral("surroundings")); !surroundings.isNull();
         surroundings = surroundings.nextSiblingElement(QStringLiteral("surroundings")))
        for (QDomElement surrounding = surroundings.firstChildElement(QStringLiteral("surrounding"));
             !surrounding.isNull(); surrounding = surrounding.nextSiblingElement(QStringLiteral("surrounding")))
            append(RkSurroundingDescription(productType, surrounding));
}

RkSurroundingDescription RkSurroundingDescriptionList::findDescription(const RkSurroundingKey& key) const
{
    for (const RkSurroundingDescription& description : *this)
        if (description.isSuitable(key))
            return description;
    if (key.variant().isValid()) {
        const RkSurroundingKey plain(key.pageContext(), key.pageIndex(), RkArticleVariants());
        for (const RkSurroundingDescription& description : *this)
            if (description.isSuitable(plain))
                return description;
    }
    return RkSurroundingDescription();
}

bool RkSurroundingDescriptionList::hasSurroundingWithBindingShade() const
{
    for (const RkSurroundingDescription& description : *this)
        if (description.hasBindingShade())
            return true;
    return false;
}
