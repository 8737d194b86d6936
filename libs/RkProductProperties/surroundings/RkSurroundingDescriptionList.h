#pragma once

#include <QDomElement>
#include <QList>

#include "RkProductPropertiesExport.h"
#include "RkSurroundingDescription.h"

class RKPRODUCTPROPERTIES_EXPORT RkSurroundingDescriptionList : public QList<RkSurroundingDescription>
{
public:
    RkSurroundingDescriptionList() = default;
    RkSurroundingDescriptionList(const RkProductType& productType, const QDomElement& product);

    RkSurroundingDescription findDescription(const RkSurroundingKey& key) const;
    bool hasSurroundingWithBindingShade() const;
};
