#include "RkProductPropertiesInitializer.h"

#include "RkInitializer.h"
#include "RkProductCheckerRegistry.h"
#include "RkProductTypeConfigRegistry.h"

namespace {
RkProductPropertiesInitializer theInitializer;
} // namespace

RkProductPropertiesInitializer::RkProductPropertiesInitializer()
{
    RkInitializer::instance()->registerInitializer(this);
}

void RkProductPropertiesInitializer::setup(RkInitializerOption)
{
    RkProductCheckerRegistry::instance()->registerChecker(RkProductTypeConfigRegistry::instance());
}

void RkProductPropertiesInitializer::teardown() {}
