#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>

#include "RkDefaultTemplateKey.h"
#include "RkProductPropertiesExport.h"

// The names of the templates that a new or reset page receives, read from the
// "defaults" element of a product description.
class RKPRODUCTPROPERTIES_EXPORT RkDefaultTemplateMap
{
public:
    RkDefaultTemplateMap() = default;
    explicit RkDefaultTemplateMap(const QDomElement& element);

    void applyDefaultsNode(const QDomElement& element);
    // From the most specific entry to the one for any page and any count.
    QString findTemplate(const RkDefaultTemplateKey& key) const;
    static QString removeUmlauts(const QString& text);

private:
    QHash<RkDefaultTemplateKey, QString> myTemplates;
};
