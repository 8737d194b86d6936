#include "RkImageLoaderInitializer.h"

#include <QImageReader>

#include "RkInitializer.h"

RkImageLoaderInitializer RkImageLoaderInitializer::me;

RkImageLoaderInitializer::RkImageLoaderInitializer()
{
    RkInitializer::instance()->registerInitializer(this);
}

void RkImageLoaderInitializer::setup(RkInitializerOption)
{
    QImageReader::setAllocationLimit(ALLOCATION_LIMIT_MB);
}

void RkImageLoaderInitializer::teardown() {}
