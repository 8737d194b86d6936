#pragma once

#include <QDomElement>
#include <QString>

#include "RkProductPropertiesExport.h"

// A prepared page file that production puts at fixed page positions.
class RKPRODUCTPROPERTIES_EXPORT RkProductionExtraPage
{
public:
    RkProductionExtraPage() = default;
    // The "pdf" element. A file name with a folder part is refused (left
    // empty): the name comes from a downloaded description.
    explicit RkProductionExtraPage(const QDomElement& element);
    virtual ~RkProductionExtraPage() = default;
    RkProductionExtraPage(const RkProductionExtraPage&) = default;
    RkProductionExtraPage& operator=(const RkProductionExtraPage&) = default;

    QString filename() const { return myFilename; }
    QString templateType() const { return myTemplateType; }
    int targetLayer() const { return myTargetLayer; }
    bool operator==(const RkProductionExtraPage& other) const
    {
        return myFilename == other.myFilename && myTemplateType == other.myTemplateType;
    }

private:
    QString myFilename;
    QString myTemplateType;
    int myTargetLayer = 0;
};
