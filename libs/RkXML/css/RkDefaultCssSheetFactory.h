#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include "RkCssSheetId.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// CSS text that needs no file: an identifier "customColor" + colour + ".css" gives a
// rule that fills the template's custom-fill elements with that colour.
class RKXML_EXPORT RkDefaultCssSheetFactory : public QObject, public RkSingleton<RkDefaultCssSheetFactory>
{
    Q_OBJECT
    friend class RkSingleton<RkDefaultCssSheetFactory>;

public:
    static QColor color(const RkCssSheetId& id);
    bool cssAvailable(const RkCssSheetId& id) const;
    QString cssString(const RkCssSheetId& id) const;

private:
    RkDefaultCssSheetFactory() = default;
};
