#include "RkImageLoaderInfo.h"

#include <lcms2.h>

#include "RkExiv2Wrapper.h"

QStringList RkImageLoaderInfo::copyrights() const
{
    return {RkExiv2Wrapper::copyright(),
            tr("Little CMS %1.%2, Copyright (c) 1998-2023 Marti Maria Saguer, distributed under the MIT License")
                .arg(LCMS_VERSION / 1000)
                .arg((LCMS_VERSION % 1000) / 10),
            tr("This software uses libraries from the FFmpeg project under the LGPLv2.1")};
}
