#include "RkSVGRendererFactory.h"

#include <QSvgRenderer>

#include "RkFileEncoder.h"
#include "RkSVGComposition.h"

QSvgRenderer* RkSVGRendererFactory::createRenderer(const RkSVGComposition& composition)
{
    return new QSvgRenderer(composition.compileAsByteArray());
}

QSvgRenderer* RkSVGRendererFactory::createRenderer(const QFileInfo& file)
{
    return new QSvgRenderer(RkFileEncoder::encodeAndCopyCLP(file));
}
