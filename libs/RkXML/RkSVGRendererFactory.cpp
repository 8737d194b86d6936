#include "RkSVGRendererFactory.h"

#include <QSvgRenderer>

#include "RkFileHandler.h"
#include "RkSVGComposition.h"

QSvgRenderer* RkSVGRendererFactory::createRenderer(const RkSVGComposition& composition)
{
    return new QSvgRenderer(composition.compileAsByteArray());
}

QSvgRenderer* RkSVGRendererFactory::createRenderer(const QFileInfo& file)
{
    // The clip-art encoder is not part of this library yet; the plain file content is used.
    return new QSvgRenderer(RkFileHandler::readBinaryFile(file));
}
