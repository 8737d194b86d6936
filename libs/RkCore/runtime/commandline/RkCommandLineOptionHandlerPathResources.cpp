#include "RkCommandLineOptionHandlerPathResources.h"

#include "RkDirectoryConfig.h"

void RkCommandLineOptionHandlerPathResources::optionUsed(const QString& value)
{
    RkDirectoryConfig::instance()->setResourcePath(value);
}
