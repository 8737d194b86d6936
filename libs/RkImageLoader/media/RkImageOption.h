#pragma once

#include <QtGlobal>

// Options of one load request, passed on unchanged to the decoders and the
// metadata layer. All bits clear is the default.
enum RkImageOption : quint32 {
    IMAGE_OPTION_DEFAULT = 0,
    // Serve the request from the Exif thumbnail, cut to the requested aspect.
    UseExifThumbnail = 1,
};
