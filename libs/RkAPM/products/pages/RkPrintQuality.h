#pragma once

#include <QDomElement>
#include <QSize>

#include "RkAPMExport.h"

// How finely an article is printed, and the photo resolutions that the quality
// indicator rates green or yellow.
class RKAPM_EXPORT RkPrintQuality
{
public:
    RkPrintQuality() = default;
    RkPrintQuality(int printDPI, int dpiForGreen, int dpiForYellow, int minimumFontSizePT);
    virtual ~RkPrintQuality() = default;
    RkPrintQuality(const RkPrintQuality&) = default;
    RkPrintQuality& operator=(const RkPrintQuality&) = default;

    bool operator==(const RkPrintQuality& other) const;
    bool operator!=(const RkPrintQuality& other) const { return !(*this == other); }

    // From the article's "print_quality" child, else its "size" child.
    static RkPrintQuality createFromDravo(const QDomElement& article);

    int printDPI() const { return myPrintDPI; }
    int dpiForGreen() const { return myDpiForGreen; }
    int dpiForYellow() const { return myDpiForYellow; }
    int minimumFontSizePT() const { return myMinimumFontSizePT; }

    // 2 green, 1 yellow, 0 red; -1 for no density.
    int qualityScaleForPixelPerMM(double pixelsPerMillimetre) const;
    QSize printSizeInPixel(const QSize& sizeInMillimetres) const;

private:
    int myPrintDPI = 300;
    int myDpiForGreen = 150;
    int myDpiForYellow = 90;
    int myMinimumFontSizePT = 6;
};
