#pragma once

#include "RkImageLoaderExport.h"
#include <QString>
#include <exiv2/exiv2.hpp>

// The common frame of the EXIF, IPTC and XMP blocks of a metadata wrapper: how
// a block merges into an opened image and how it reports a caught Exiv2 error.
class RKIMAGELOADER_EXPORT RkExiv2AbstractData
{
public:
    virtual ~RkExiv2AbstractData();
    // Merges the block's entries into the image's block of the same kind; false
    // (and nothing merged) when the image cannot write that kind.
    virtual bool mergeTo(Exiv2::Image& image) const = 0;
    virtual Exiv2::MetadataId supportedMetaData() const = 0;

    bool canWriteTo(const Exiv2::Image& image) const;
    // Writes "<context> caught exception ..." except for Exiv2's "unknown image
    // type" codes, which every file that is no photo raises.
    static void describeError(const QString& context, const Exiv2::AnyError& error);
};
