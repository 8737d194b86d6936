#pragma once

#include <QDir>
#include <QString>

#include "RkProductPropertiesExport.h"

// File names that product descriptions name (preview meshes, production pages,
// loop images). Descriptions are downloaded, so a name is only taken when it is
// a plain file name: no folder part, not "." or "..", no control character.
class RKPRODUCTPROPERTIES_EXPORT RkProductFileName
{
public:
    static bool isPlainFileName(const QString& name);
    // The absolute path of the name in the folder, or an empty text when the
    // name is no plain file name or would lead out of the folder.
    static QString pathInFolder(const QString& name, const QDir& folder);
};
