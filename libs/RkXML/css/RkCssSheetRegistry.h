#pragma once

#include <QCache>
#include <QMutex>

#include "RkCacheMonitoringInterface.h"
#include "RkCssSheet.h"
#include "RkCssSheetId.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// The sheet file of an identifier, found in the photo-fun folders; found sheets are
// cached, missing ones are searched for again on every request.
class RKXML_EXPORT RkCssSheetRegistry : public RkCacheMonitoringInterface, public RkSingleton<RkCssSheetRegistry>
{
    Q_OBJECT
    friend class RkSingleton<RkCssSheetRegistry>;

public:
    RkCssSheet document(const RkCssSheetId& id);
    bool isValidId(const RkCssSheetId& id) const;

    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    bool isEmpty() const override;

public Q_SLOTS:
    void clearCache() override;

private:
    RkCssSheetRegistry();

    mutable QMutex myMutex;
    QCache<QString, RkCssSheet> mySheets;
};
