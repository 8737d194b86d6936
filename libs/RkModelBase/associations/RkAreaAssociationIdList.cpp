#include "RkAreaAssociationIdList.h"

#include "RkXMLBuilder.h"

bool RkAreaAssociationIdList::operator==(const RkAreaAssociationIdList& other) const
{
    if (myLinks.size() != other.myLinks.size())
        return false;
    for (auto it = other.myLinks.constBegin(); it != other.myLinks.constEnd(); ++it) {
        const auto mine = myLinks.constFind(it.key());
        if (mine == myLinks.constEnd() || !(mine.value() == it.value()))
            return false;
    }
    return true;
}

void RkAreaAssociationIdList::writeToXmlElement(QDomNode& node) const
{
    if (myLinks.isEmpty())
        return;
    QDomElement associations = RkXMLBuilder::buildDomElement(node, QStringLiteral("associations"));
    for (auto it = myLinks.constBegin(); it != myLinks.constEnd(); ++it) {
        QDomElement association =
            RkXMLBuilder::buildDomElement(associations, QStringLiteral("association"), it.key().toString());
        it.value().writeToXml(association);
    }
}

RkAreaAssociationIdList RkAreaAssociationIdList::createFromXml(const QDomElement& element)
{
    RkAreaAssociationIdList list;
    const QDomElement associations = element.firstChildElement(QStringLiteral("associations"));
    for (QDomElement child = associations.firstChildElement(QStringLiteral("association")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("association")))
        list.append(RkAreaAssociationId(child.text()), RkGeoPosition::fromXml(child, QString()));
    return list;
}
