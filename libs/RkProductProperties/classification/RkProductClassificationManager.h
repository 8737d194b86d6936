#pragma once

#include <QList>
#include <QStringList>

#include "RkProductClassification.h"
#include "RkProductPropertiesExport.h"

// The classifications of all product types of an article class.
class RKPRODUCTPROPERTIES_EXPORT RkProductClassificationManager
{
public:
    explicit RkProductClassificationManager(const QList<RkProductClassification>& classifications = {});
    virtual ~RkProductClassificationManager() = default;
    RkProductClassificationManager(const RkProductClassificationManager&) = default;
    RkProductClassificationManager& operator=(const RkProductClassificationManager&) = default;

    RkProductType closestProduct(const RkProductType& productType, const QString& groupKey) const;
    RkProductType type(const RkProductClassificationGroup& group, const QString& sizeName,
                       const RkDistanceUnit& unit) const;
    QString classificationName(const RkProductType& productType, const RkDistanceUnit& unit) const;
    RkProductClassificationGroup classificationGroup(const RkProductType& productType) const;
    QStringList classificationNames(const RkProductClassificationGroup& group, const RkDistanceUnit& unit) const;
    QList<RkProductClassificationGroup> classificationGroups() const;

private:
    QList<RkProductClassification> myClassifications;
};
