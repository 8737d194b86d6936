#include "RkCssSheetRegistry.h"

#include <QMutexLocker>
#include <QtDebug>

#include "RkDefaultCssSheetFactory.h"
#include "RkDirectoryConfig.h"

RkCssSheetRegistry::RkCssSheetRegistry() : mySheets(100) {}

RkCssSheet RkCssSheetRegistry::document(const RkCssSheetId& id)
{
    if (id.isEmpty())
        return RkCssSheet();
    QMutexLocker lock(&myMutex);
    if (const RkCssSheet* cached = mySheets.object(id))
        return *cached;
    const QFileInfo file = RkDirectoryConfig::instance()->findInVurerOdeDirs(id);
    if (file.exists()) {
        const RkCssSheet sheet(file);
        mySheets.insert(id, new RkCssSheet(sheet), 1);
        return sheet;
    }
    qWarning().noquote() << QStringLiteral("file with CSSId=%1 not found").arg(id);
    return RkCssSheet();
}

bool RkCssSheetRegistry::isValidId(const RkCssSheetId& id) const
{
    if (RkDefaultCssSheetFactory::instance()->cssAvailable(id))
        return true;
    return RkCssSheetRegistry::instance()->document(id).isValid();
}

qint64 RkCssSheetRegistry::maximumCacheSize() const
{
    QMutexLocker lock(&myMutex);
    return mySheets.maxCost();
}

qint64 RkCssSheetRegistry::currentCacheSize() const
{
    QMutexLocker lock(&myMutex);
    return mySheets.totalCost();
}

bool RkCssSheetRegistry::isEmpty() const
{
    QMutexLocker lock(&myMutex);
    return mySheets.isEmpty();
}

void RkCssSheetRegistry::clearCache()
{
    QMutexLocker lock(&myMutex);
    mySheets.clear();
}
