#pragma once

#include <QFileInfo>

#include "RkXMLExport.h"

class QSvgRenderer;
class RkSVGComposition;

// Builds SVG renderers; the caller owns what it gets.
class RKXML_EXPORT RkSVGRendererFactory
{
public:
    static QSvgRenderer* createRenderer(const RkSVGComposition& composition);
    static QSvgRenderer* createRenderer(const QFileInfo& file);
};
