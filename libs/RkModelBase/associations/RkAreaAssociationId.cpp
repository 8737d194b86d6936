#include "RkAreaAssociationId.h"

void RkAreaAssociationId::writeToXmlAttribute(QDomElement& element) const
{
    if (!isNull())
        element.setAttribute(QStringLiteral("association"), toString());
}

RkAreaAssociationId RkAreaAssociationId::createFromXml(const QDomElement& element)
{
    return RkAreaAssociationId(element.attribute(QStringLiteral("association")));
}
