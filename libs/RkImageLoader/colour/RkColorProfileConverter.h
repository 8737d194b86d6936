#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>

#include "RkImageLoaderExport.h"
#include "RkSingleton.h"

class RkColorProfileConverterImpl;
class RkMetaData;

// Converts decoded photos from their embedded (or declared Adobe RGB) colour
// profile to sRGB. Converted colours are kept per source profile in a table of
// all 2^24 colours, for the few most recently used profiles.
class RKIMAGELOADER_EXPORT RkColorProfileConverter : public RkSingleton<RkColorProfileConverter>
{
    friend class RkSingleton<RkColorProfileConverter>;

public:
    virtual ~RkColorProfileConverter();

    // *converted tells whether the image was converted; otherwise the result
    // is an unchanged copy.
    QImage convert(const QImage& image, const RkMetaData& metaData, bool* converted);
    // The same with the profile bytes and the Adobe RGB declaration at hand.
    QImage convert(const QImage& image, const QByteArray& iccData, bool isAdobeRGB, bool* converted);
    void resetCache();

    // How many colour tables are kept at most (64 MiB each).
    void setCacheCapacity(int tables);
    int cachedTableCount() const;
    // Colours run through the colour module since the start, all profiles.
    qint64 conversionsRun() const;

protected:
    RkColorProfileConverter();

private:
    std::unique_ptr<RkColorProfileConverterImpl> d;
};
