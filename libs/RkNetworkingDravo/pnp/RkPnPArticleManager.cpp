#include "RkPnPArticleManager.h"

void RkPnPArticleManager::announceReload()
{
    Q_EMIT reloaded();
}
