#include "RkDesignPropertiesList.h"

#include <QDebug>
#include <QDomElement>

#include "RkXMLBuilder.h"

void RkDesignPropertiesList::addDesignProperties(const RkDesignProperties& properties)
{
    if (!properties.isEmpty())
        append(properties);
}

void RkDesignPropertiesList::buildDravoXML(QDomElement& parent) const
{
    if (isEmpty())
        return;
    QDomElement properties = parent.firstChildElement(QStringLiteral("properties"));
    if (properties.isNull())
        properties = RkXMLBuilder::buildDomElement(parent, QStringLiteral("properties"));
    for (int i = 0; i < size(); ++i) {
        if (!at(i).buildDravoXML(i, properties))
            qWarning() << QStringLiteral("error at groupId=%1").arg(i);
    }
}

QString RkDesignPropertiesList::buildOrderTxt() const
{
    QStringList records;
    records.reserve(size());
    for (const RkDesignProperties& properties : *this)
        records.append(properties.buildOrderTxt());
    return records.join(QLatin1Char(';'));
}

QMultiHash<RkJigType, RkDesignProperties> RkDesignPropertiesList::designStylePropertiesMap() const
{
    QMultiHash<RkJigType, RkDesignProperties> map;
    for (const RkDesignProperties& properties : *this)
        map.insert(properties.designElementType(), properties);
    return map;
}

RkDesignElementIDSet RkDesignPropertiesList::elementIDs(const RkJigType& kind) const
{
    RkDesignElementIDSet ids;
    for (const RkDesignProperties& properties : *this)
        if (int(properties.designElementType().value()) & int(kind.value()))
            ids.unite(properties.elementIDs());
    return ids;
}

bool RkDesignPropertiesList::containsType(const RkJigType& kind) const
{
    return !elementIDs(kind).isEmpty();
}
