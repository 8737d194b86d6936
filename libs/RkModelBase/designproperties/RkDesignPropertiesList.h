#pragma once

#include <QList>
#include <QMultiHash>

#include "RkDesignProperties.h"
#include "RkEmptyMeansAllSet.h"
#include "RkModelBaseExport.h"

// The design properties of a page or a whole product, in the order they were
// recorded.
class RKMODELBASE_EXPORT RkDesignPropertiesList : public QList<RkDesignProperties>
{
public:
    // Empty records are not kept.
    void addDesignProperties(const RkDesignProperties& properties);

    // Appends the records' "property" elements to the parent's "properties"
    // element, made when missing; nothing for an empty list.
    void buildDravoXML(QDomElement& parent) const;
    QString buildOrderTxt() const;

    QMultiHash<RkJigType, RkDesignProperties> designStylePropertiesMap() const;
    // The numbers of every record whose kind shares a flag with the kind.
    RkDesignElementIDSet elementIDs(const RkJigType& kind) const;
    bool containsType(const RkJigType& kind) const;
};
