#pragma once

#include <QCache>
#include <QFileInfo>
#include <QMutex>
#include <QString>

#include "RkCacheMonitoringInterface.h"
#include "RkCssSheet.h"
#include "RkCssSheetId.h"
#include "RkCssSheetTitleIdMap.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// The CSS text of style-sheet identifiers and the title maps of included template
// files, each read from disc once. Any thread may ask.
class RKXML_EXPORT RkCssSheetCache : public RkCacheMonitoringInterface, public RkSingleton<RkCssSheetCache>
{
    Q_OBJECT
    friend class RkSingleton<RkCssSheetCache>;

public:
    QString cssString(const RkCssSheetId& id);
    QString cssString(const RkCssSheet& sheet);
    QString loadCss(const RkCssSheetId& id) const;
    // The title map of a template file. Includes inside the file are followed; a file
    // that is already being read on this thread (an include cycle) gives an empty map.
    RkCssSheetTitleIdMap styleSheetsIn(const QFileInfo& file);

    // Of the CSS text cache; the title maps are kept.
    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    bool isEmpty() const override;

public Q_SLOTS:
    void clearCache() override;

private:
    RkCssSheetCache();

    static QMutex myMutex;
    QCache<QString, QString> myCssTexts;
    QCache<QString, RkCssSheetTitleIdMap> myTitleMaps;
};
