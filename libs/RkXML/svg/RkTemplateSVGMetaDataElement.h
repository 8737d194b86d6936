#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkXMLExport.h"

// The elements of the metadata section of an SVG template, by node name.
// The values are plain numbers, not flags.
enum RkTemplateSVGMetaDataElementEnum : int {
    SVG_META_NONE = 0,
    SVG_META_SUBCATEGORY = 1,
    SVG_META_PRODUCT = 2,
    SVG_META_REF_SUBCLASS1 = 3,
    SVG_META_REF_SUBCLASS2 = 4,
    SVG_META_THUMBNAIL = 5,
    SVG_META_CONTENT_TYPE = 6,
    SVG_META_REF_CONTENT_ID = 7,
    SVG_META_ROTATION = 8,
    SVG_META_DESIGN_ELEMENT_ID = 9,
    SVG_META_DESIGN_ELEMENT_TYPE = 10,
    SVG_META_KEYACCOUNT = 11,
    SVG_META_MULTIPAGE = 12,
    SVG_META_PRICECLASS = 13,
    SVG_META_DUPLICATE_OF = 14,
    SVG_META_PROPERTIES = 15,
    SVG_META_HOLIDAYS = 16,
    SVG_META_CATEGORY = 17,
    SVG_META_PRODUCT_VARIANT = 18,
    SVG_META_PAGETYPE = 19,
    SVG_META_LOGO = 20,
};

class RKXML_EXPORT RkTemplateSVGMetaDataElement : public RkEnumWrapper<RkTemplateSVGMetaDataElementEnum>
{
public:
    RkTemplateSVGMetaDataElement(RkTemplateSVGMetaDataElementEnum value = SVG_META_NONE);
    explicit RkTemplateSVGMetaDataElement(const QString& text);
    ~RkTemplateSVGMetaDataElement() override;

    void fillTable(Table* table) const override;
};
