#include "RkBarcodeDefinitionList.h"

RkBarcodeDefinitionList RkBarcodeDefinitionList::createFromProductsXML(const QDomElement& element,
                                                                       const RkDistanceUnit& unit)
{
    RkBarcodeDefinitionList list;
    for (QDomElement child = element.firstChildElement(QStringLiteral("barcode")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("barcode")))
        list.append(createFromDravo(child, unit));
    return list;
}

RkBarcodeDefinitionList RkBarcodeDefinitionList::createFromDravo(const QDomElement& element,
                                                                 const RkDistanceUnit& unit)
{
    RkBarcodeDefinitionList list;
    if (element.tagName() != QStringLiteral("barcode"))
        return list;
    const RkBarcodeDefinition definition = RkBarcodeDefinition::createFromProductsXML(element, unit);
    if (definition.isValid())
        list.append(definition);
    return list;
}

RkBarcodeDefinitionList RkBarcodeDefinitionList::barcodesOnPage(int pageNr) const
{
    RkBarcodeDefinitionList result;
    for (const RkBarcodeDefinition& definition : *this)
        if (definition.pageNr() == pageNr)
            result.append(definition);
    return result;
}

QRegion RkBarcodeDefinitionList::occupiedRegion() const
{
    QRegion region;
    for (const RkBarcodeDefinition& definition : *this)
        region += definition.rect();
    return region;
}

RkBarcodeDefinition RkBarcodeDefinitionList::findDefinition(const QRect& rect) const
{
    for (const RkBarcodeDefinition& definition : *this)
        if (definition.rect() == rect)
            return definition;
    return RkBarcodeDefinition();
}

void RkBarcodeDefinitionList::updateDefinitions(const RkBarcodeDefinitionList& other)
{
    RkBarcodeDefinitionList pending = other;
    while (!pending.isEmpty()) {
        const RkBarcodeDefinition definition = pending.takeFirst();
        if (contains(definition)) {
            pending.removeAll(definition);
            continue;
        }
        const RkBarcodeDefinition covered = findDefinition(definition.rect());
        if (covered.isValid()) {
            removeAll(covered);
            append(definition);
            continue;
        }
        append(definition);
        pending.removeAll(definition);
    }
}
