#include "RkTemplateSVGMetaDataElement.h"

RkTemplateSVGMetaDataElement::RkTemplateSVGMetaDataElement(RkTemplateSVGMetaDataElementEnum value)
    : RkEnumWrapper(value)
{
}

RkTemplateSVGMetaDataElement::RkTemplateSVGMetaDataElement(const QString& text) : RkEnumWrapper(SVG_META_NONE)
{
    setValue(text);
}

RkTemplateSVGMetaDataElement::~RkTemplateSVGMetaDataElement() = default;

void RkTemplateSVGMetaDataElement::fillTable(Table* table) const
{
    table->insert(QStringLiteral("vebo:subcategory"), SVG_META_SUBCATEGORY);
    table->insert(QStringLiteral("vebo:category"), SVG_META_CATEGORY);
    table->insert(QStringLiteral("vebo:product"), SVG_META_PRODUCT);
    table->insert(QStringLiteral("vebo:ref_subclass1"), SVG_META_REF_SUBCLASS1);
    table->insert(QStringLiteral("vebo:ref_subclass2"), SVG_META_REF_SUBCLASS2);
    table->insert(QStringLiteral("vebo:thumbnail"), SVG_META_THUMBNAIL);
    table->insert(QStringLiteral("vebo:content_type"), SVG_META_CONTENT_TYPE);
    table->insert(QStringLiteral("vebo:ref_content_id"), SVG_META_REF_CONTENT_ID);
    table->insert(QStringLiteral("vebo:rotation"), SVG_META_ROTATION);
    table->insert(QStringLiteral("vebo:designElementId"), SVG_META_DESIGN_ELEMENT_ID);
    table->insert(QStringLiteral("vebo:designElementType"), SVG_META_DESIGN_ELEMENT_TYPE);
    table->insert(QStringLiteral("vebo:keyaccount"), SVG_META_KEYACCOUNT);
    table->insert(QStringLiteral("vebo:multipage"), SVG_META_MULTIPAGE);
    table->insert(QStringLiteral("vebo:priceclass"), SVG_META_PRICECLASS);
    table->insert(QStringLiteral("vebo:duplicate-of"), SVG_META_DUPLICATE_OF);
    table->insert(QStringLiteral("vebo:properties"), SVG_META_PROPERTIES);
    table->insert(QStringLiteral("zep-holidays"), SVG_META_HOLIDAYS);
    table->insert(QStringLiteral("vebo:product_variant"), SVG_META_PRODUCT_VARIANT);
    table->insert(QStringLiteral("vebo:pagetype"), SVG_META_PAGETYPE);
    table->insert(QStringLiteral("vebo:logo"), SVG_META_LOGO);
}
