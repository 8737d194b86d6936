#pragma once

#include <QSet>
#include <QString>

#include "RkLookUpTable.h"
#include "RkProductPropertiesExport.h"

// The material group of a wall product ("Leinwand", "PGAP" ...).
class RKPRODUCTPROPERTIES_EXPORT RkProductClassificationGroup
{
public:
    RkProductClassificationGroup() = default;
    explicit RkProductClassificationGroup(const QString& key) : myKey(key) {}
    virtual ~RkProductClassificationGroup() = default;
    RkProductClassificationGroup(const RkProductClassificationGroup&) = default;
    RkProductClassificationGroup& operator=(const RkProductClassificationGroup&) = default;

    QString value() const { return myKey; }
    bool operator==(const RkProductClassificationGroup& other) const { return myKey == other.myKey; }
    bool operator!=(const RkProductClassificationGroup& other) const { return myKey != other.myKey; }
    QString visibleDescription() const;
    static QSet<QString> customFormatProductWhiteList();
    bool canCustomFormat(const QString& key = QString()) const;

private:
    static const RkLookUpTable<QString, QString>& descriptions();
    QString myKey;
};
