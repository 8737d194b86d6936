#pragma once

#include <QDomElement>
#include <QSize>
#include <QString>

#include "RkDistanceUnit.h"
#include "RkProductClassificationGroup.h"
#include "RkProductPropertiesExport.h"
#include "RkProductType.h"

// The material group and the size names of one wall product type.
class RKPRODUCTPROPERTIES_EXPORT RkProductClassification
{
public:
    RkProductClassification() = default;
    explicit RkProductClassification(const QDomElement& product);
    virtual ~RkProductClassification() = default;
    RkProductClassification(const RkProductClassification&) = default;
    RkProductClassification& operator=(const RkProductClassification&) = default;

    RkProductType productType() const { return myProductType; }
    RkProductClassificationGroup group() const { return myGroup; }
    bool isValid() const { return myProductType.isValid(); }
    QString sizeName(const RkDistanceUnit& unit) const;
    QString visibleName(const RkDistanceUnit& unit) const { return sizeName(unit); }
    QString sizeNameWithUnit(const RkDistanceUnit& unit) const;
    QSize dimensions(const RkDistanceUnit& unit) const;
    int areaSize() const;
    double sizeDiagonal() const;
    void calculateSize();

private:
    QString myCmName;
    RkProductClassificationGroup myGroup;
    QString myInchName;
    RkProductType myProductType;
    int myWidthCm = 0;
    int myHeightCm = 0;
    int myWidthInch = -1;
    int myHeightInch = -1;
};
