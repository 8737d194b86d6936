#include "RkCoreInitializer.h"

#include "RkInitializer.h"

namespace {
RkCoreInitializer theCoreInitializer;
}

RkCoreInitializer::RkCoreInitializer()
{
    RkInitializer::instance()->registerInitializer(this);
}

void RkCoreInitializer::addCommandLineOptionHandlers(RkCommandLineParserAbstract*) {}

void RkCoreInitializer::setup(RkInitializerOption) {}

void RkCoreInitializer::teardown() {}
