#include "RkCommandLineOptionHandlerReleaseArtworkRestrictions.h"

#include "RkModelBaseSettings.h"

RkCommandLineOptionHandlerReleaseArtworkRestrictions::~RkCommandLineOptionHandlerReleaseArtworkRestrictions() = default;

void RkCommandLineOptionHandlerReleaseArtworkRestrictions::optionUsed(const QString&)
{
    RkSingleton<RkModelBaseSettings>::instance()->setReleaseArtworkRestrictions(true);
}
