#pragma once

#include <QDomElement>
#include <QList>

#include "RkAPMExport.h"
#include "RkPermittedShipmentMethod.h"

class RKAPM_EXPORT RkPermittedShipmentMethodList : public QList<RkPermittedShipmentMethod>
{
public:
    RkPermittedShipmentMethodList() = default;
    // The shipment methods of a "permitted_pay_method" element.
    explicit RkPermittedShipmentMethodList(const QDomElement& permittedPayMethod);
    virtual ~RkPermittedShipmentMethodList() = default;

    bool contains(int id) const;
};
