#include "RkCssSheetCache.h"

#include <QMutexLocker>
#include <QSet>
#include <QtDebug>

#include "RkCssSheetParser.h"
#include "RkCssSheetRegistry.h"
#include "RkDefaultCssSheetFactory.h"
#include "RkXMLLoader.h"

QMutex RkCssSheetCache::myMutex;

namespace {
// The template files (real paths) whose title maps this thread is reading.
thread_local QSet<QString> ourFilesInProgress;
} // namespace

RkCssSheetCache::RkCssSheetCache() : myCssTexts(100), myTitleMaps(100) {}

QString RkCssSheetCache::cssString(const RkCssSheetId& id)
{
    QMutexLocker lock(&myMutex);
    if (const QString* cached = myCssTexts.object(id))
        return *cached;
    const QString css = loadCss(id);
    myCssTexts.insert(id, new QString(css), 1);
    return css;
}

QString RkCssSheetCache::cssString(const RkCssSheet& sheet)
{
    if (!sheet.isValid())
        return QString();
    return cssString(sheet.id());
}

QString RkCssSheetCache::loadCss(const RkCssSheetId& id) const
{
    const QString css = RkDefaultCssSheetFactory::instance()->cssString(id);
    if (!css.isEmpty())
        return css;
    const RkCssSheet sheet = RkCssSheetRegistry::instance()->document(id);
    return sheet.isValid() ? sheet.readCssFromFile() : QString();
}

RkCssSheetTitleIdMap RkCssSheetCache::styleSheetsIn(const QFileInfo& file)
{
    const QString key = file.absoluteFilePath();
    {
        QMutexLocker lock(&myMutex);
        if (const RkCssSheetTitleIdMap* cached = myTitleMaps.object(key))
            return *cached;
    }
    // By the real file, so that links or other spellings of the path cannot hide a cycle.
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty() && ourFilesInProgress.contains(canonical)) {
        qWarning() << "include cycle: " << key;
        return RkCssSheetTitleIdMap();
    }
    const QDomDocument document = RkXMLLoader::loadDocument(file);
    if (document.isNull()) {
        qWarning() << "include fails: file not found: " << key;
        return RkCssSheetTitleIdMap();
    }
    // Parsed without the lock: the file's own includes come back here on this thread.
    ourFilesInProgress.insert(canonical);
    const RkCssSheetTitleIdMap map = RkCssSheetParser().findStyleSheets(document, file);
    ourFilesInProgress.remove(canonical);
    QMutexLocker lock(&myMutex);
    myTitleMaps.insert(key, new RkCssSheetTitleIdMap(map), 1);
    return map;
}

qint64 RkCssSheetCache::maximumCacheSize() const
{
    QMutexLocker lock(&myMutex);
    return myCssTexts.maxCost();
}

qint64 RkCssSheetCache::currentCacheSize() const
{
    QMutexLocker lock(&myMutex);
    return myCssTexts.totalCost();
}

bool RkCssSheetCache::isEmpty() const
{
    QMutexLocker lock(&myMutex);
    return myCssTexts.isEmpty();
}

void RkCssSheetCache::clearCache()
{
    QMutexLocker lock(&myMutex);
    myCssTexts.clear();
}
