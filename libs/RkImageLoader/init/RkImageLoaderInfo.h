#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "RkImageLoaderExport.h"

// The about texts of the imaging libraries, for the information tab.
class RKIMAGELOADER_EXPORT RkImageLoaderInfo
{
    Q_DECLARE_TR_FUNCTIONS(RkImageLoaderInfo)

public:
    virtual ~RkImageLoaderInfo() = default;
    // Exiv2 first, then the colour management library, then FFmpeg.
    QStringList copyrights() const;
};
