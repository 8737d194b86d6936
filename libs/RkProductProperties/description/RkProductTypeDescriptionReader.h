#pragma once

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include "RkProductPropertiesExport.h"
#include "RkProductType.h"

class RkProductTypeDescription;

// Reads the product descriptions of one folder, one "*.xml" file each.
class RKPRODUCTPROPERTIES_EXPORT RkProductTypeDescriptionReader
{
public:
    explicit RkProductTypeDescriptionReader(const QDir& folder);
    virtual ~RkProductTypeDescriptionReader() = default;

    static QStringList fileFilter();
    // New descriptions by product type; the caller owns them. Of two files for
    // one product type the later one wins, the earlier one is deleted.
    QHash<RkProductType, RkProductTypeDescription*> readDir() const;
    // A new description, or null when the file cannot be loaded.
    static RkProductTypeDescription* readFile(const QFileInfo& file);

private:
    QDir myFolder;
};
