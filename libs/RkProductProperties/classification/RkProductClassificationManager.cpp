#include "RkProductClassificationManager.h"

#include <cfloat>
#include <cmath>

RkProductClassificationManager::RkProductClassificationManager(const QList<RkProductClassification>& classifications)
    : myClassifications(classifications)
{
}

RkProductType RkProductClassificationManager::closestProduct(const RkProductType& productType,
                                                             const QString& groupKey) const
{
    double reference = 0;
    for (const RkProductClassification& classification : myClassifications) {
        if (classification.productType() == productType) {
            reference = classification.sizeDiagonal();
            break;
        }
    }
    const RkProductClassificationGroup group(groupKey);
    double best = DBL_MAX;
    RkProductType result;
    for (const RkProductClassification& classification : myClassifications) {
        if (classification.group() != group)
            continue;
        const double difference = std::fabs(classification.sizeDiagonal() - reference);
        if (difference < best) {
            best = difference;
            result = classification.productType();
        }
    }
    return result;
}

RkProductType RkProductClassificationManager::type(const RkProductClassificationGroup& group, const QString& sizeName,
                                                   const RkDistanceUnit& unit) const
{
    for (const RkProductClassification& classification : myClassifications)
        if (classification.group() == group && classification.visibleName(unit) == sizeName)
            return classification.productType();
    return RkProductType();
}

QString RkProductClassificationManager::classificationName(const RkProductType& productType,
                                                           const RkDistanceUnit& unit) const
{
    for (const RkProductClassification& classification : myClassifications)
        if (classification.productType() == productType)
            return classification.visibleName(unit);
    return QString();
}

RkProductClassificationGroup RkProductClassificationManager::classificationGroup(const RkProductType& productType) const
{
    for (const RkProductClassification& classification : myClassifications)
        if (classification.productType() == productType)
            return classification.group();
    return RkProductClassificationGroup();
}

QStringList RkProductClassificationManager::classificationNames(const RkProductClassificationGroup& group,
                                                                const RkDistanceUnit& unit) const
{
    QStringList names;
    for (const RkProductClassification& classification : myClassifications) {
        if (classification.group() != group)
            continue;
        const QString name = classification.visibleName(unit);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

QList<RkProductClassificationGroup> RkProductClassificationManager::classificationGroups() const
{
    QList<RkProductClassificationGroup> groups;
    for (const RkProductClassification& classification : myClassifications)
        if (!groups.contains(classification.group()))
            groups.append(classification.group());
    return groups;
}
