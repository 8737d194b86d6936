#include "RkPrintQuality.h"

#include <cmath>

#include "RkXMLParser.h"

RkPrintQuality::RkPrintQuality(int printDPI, int dpiForGreen, int dpiForYellow, int minimumFontSizePT)
    : myPrintDPI(printDPI), myDpiForGreen(dpiForGreen), myDpiForYellow(dpiForYellow),
      myMinimumFontSizePT(minimumFontSizePT)
{
}

bool RkPrintQuality::operator==(const RkPrintQuality& other) const
{
    return myPrintDPI == other.myPrintDPI && myDpiForGreen == other.myDpiForGreen
           && myDpiForYellow == other.myDpiForYellow && myMinimumFontSizePT == other.myMinimumFontSizePT;
}

RkPrintQuality RkPrintQuality::createFromDravo(const QDomElement& article)
{
    QDomElement source = article.firstChildElement(QStringLiteral("print_quality"));
    QString fontAttribute = QStringLiteral("pt_minimum_fontsize");
    if (source.isNull()) {
        source = article.firstChildElement(QStringLiteral("size"));
        fontAttribute = QStringLiteral("minimum_fontsize");
    }
    if (source.isNull())
        return RkPrintQuality();
    return RkPrintQuality(RkXMLParser::intAttribute(source, QStringLiteral("dpi"), 300),
                          RkXMLParser::intAttribute(source, QStringLiteral("dpi_green"), 150),
                          RkXMLParser::intAttribute(source, QStringLiteral("dpi_yellow"), 90),
                          RkXMLParser::intAttribute(source, fontAttribute, 6));
}

int RkPrintQuality::qualityScaleForPixelPerMM(double pixelsPerMillimetre) const
{
    if (pixelsPerMillimetre <= 0)
        return -1;
    const double dpi = pixelsPerMillimetre * 25.4;
    if (dpi >= myDpiForGreen)
        return 2;
    if (dpi >= myDpiForYellow)
        return 1;
    return 0;
}

QSize RkPrintQuality::printSizeInPixel(const QSize& sizeInMillimetres) const
{
    const double factor = myPrintDPI / 25.4;
    return QSize(int(std::lround(sizeInMillimetres.width() * factor)),
                 int(std::lround(sizeInMillimetres.height() * factor)));
}
