#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include "RkProductPropertiesExport.h"
#include "RkSingleton.h"

// The German names of the technical keys of frame, canvas, passe-partout and
// poster-finish templates.
class RKPRODUCTPROPERTIES_EXPORT RkHumanReadable : public QObject, public RkSingleton<RkHumanReadable>
{
    Q_OBJECT
    friend class RkSingleton<RkHumanReadable>;

public:
    // The name of the key; a key without an entry comes back unchanged.
    QString templateName(const QString& key) const;

protected:
    RkHumanReadable();

private:
    void initTemplateNames();

    QHash<QString, QString> myTemplateNames;
};
