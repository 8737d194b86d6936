#pragma once

#include <QDomElement>
#include <QList>
#include <QRegion>

#include "RkBarcodeDefinition.h"
#include "RkProductBaseExport.h"

class RKPRODUCTBASE_EXPORT RkBarcodeDefinitionList : public QList<RkBarcodeDefinition>
{
public:
    RkBarcodeDefinitionList() = default;
    RkBarcodeDefinitionList(const QList<RkBarcodeDefinition>& list) : QList<RkBarcodeDefinition>(list) {}

    static RkBarcodeDefinitionList createFromProductsXML(const QDomElement& element, const RkDistanceUnit& unit);
    static RkBarcodeDefinitionList createFromDravo(const QDomElement& element, const RkDistanceUnit& unit);

    RkBarcodeDefinitionList barcodesOnPage(int pageNr) const;
    QRegion occupiedRegion() const;
    RkBarcodeDefinition findDefinition(const QRect& rect) const;
    void updateDefinitions(const RkBarcodeDefinitionList& other);
};
