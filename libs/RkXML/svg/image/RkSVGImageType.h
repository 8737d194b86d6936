#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkXMLExport.h"

// The kinds of SVG pictures that page elements carry.
enum RkSVGImageTypeEnum : int {
    SVG_IMAGE_UNKNOWN = 0,
    SVG_IMAGE = 1,
    SVG_IMAGE_CALENDAR = 2,
};

class RKXML_EXPORT RkSVGImageType : public RkEnumWrapper<RkSVGImageTypeEnum>
{
public:
    RkSVGImageType(RkSVGImageTypeEnum value = SVG_IMAGE_UNKNOWN);
    explicit RkSVGImageType(const QString& text);
    ~RkSVGImageType() override;

    void fillTable(Table* table) const override;
};
