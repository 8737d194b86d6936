#include "RkProductTypeConfigRegistry.h"

#include "RkDirectoryConfig.h"

RkProductTypeConfigRegistry::RkProductTypeConfigRegistry()
{
    load();
}

QList<QDir> RkProductTypeConfigRegistry::supervisedDirs() const
{
    RkDirectoryConfig* config = RkDirectoryConfig::instance();
    return {config->productsDir(true), config->productsDir(false)};
}
