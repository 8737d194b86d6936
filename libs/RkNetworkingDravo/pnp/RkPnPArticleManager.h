#pragma once

#include <QObject>

#include "RkNetworkingDravoExport.h"
#include "RkSingleton.h"

// The manager of the articles that a resource update installs or removes.
// Whoever keeps articles built from the catalogue follows reloaded().
class RKNETWORKINGDRAVO_EXPORT RkPnPArticleManager : public QObject, public RkSingleton<RkPnPArticleManager>
{
    Q_OBJECT
    friend class RkSingleton<RkPnPArticleManager>;

public:
    // Announces that downloadable articles were installed or removed.
    void announceReload();

Q_SIGNALS:
    void reloaded();

protected:
    RkPnPArticleManager() = default;
};
