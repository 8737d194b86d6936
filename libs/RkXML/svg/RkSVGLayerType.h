#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkXMLExport.h"

// The kinds of the layer groups of an SVG template (attribute "vebo:layertype").
// Flags: a comma list of kinds combines them.
enum RkSVGLayerTypeEnum : int {
    SVG_LAYER_NONE = 0,
    // Photo placeholders.
    SVG_LAYER_TRANSFER = 1,
    // Artwork drawn by the program: graphics, texts, calendars.
    SVG_LAYER_RENDER = 2,
    // A reference to prepared artwork and its production file.
    SVG_LAYER_REFERENCE = 4,
};

class RKXML_EXPORT RkSVGLayerType : public RkEnumWrapper<RkSVGLayerTypeEnum>
{
public:
    RkSVGLayerType(RkSVGLayerTypeEnum value = SVG_LAYER_NONE);
    explicit RkSVGLayerType(const QString& text);
    ~RkSVGLayerType() override;

    void fillTable(Table* table) const override;
};
