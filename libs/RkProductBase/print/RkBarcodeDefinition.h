#pragma once

#include <QDomElement>
#include <QImage>
#include <QRect>
#include <QString>

#include "RkDistanceUnit.h"
#include "RkProductBaseExport.h"

// A barcode printed at a fixed place of a fixed page, with the placeholder
// image that the editor shows there.
class RKPRODUCTBASE_EXPORT RkBarcodeDefinition
{
public:
    static const QString DEFAULT_IMAGE_NAME;

    RkBarcodeDefinition() = default;
    RkBarcodeDefinition(const QRect& rect, int pageNr, const QString& imageName);
    virtual ~RkBarcodeDefinition() = default;
    RkBarcodeDefinition(const RkBarcodeDefinition&) = default;
    RkBarcodeDefinition& operator=(const RkBarcodeDefinition&) = default;

    static RkBarcodeDefinition createFromProductsXML(const QDomElement& element, const RkDistanceUnit& unit);

    QRect rect() const { return myRect; }
    int pageNr() const { return myPageNr; }
    QString imageName() const { return myImageName; }
    bool isValid() const;
    bool operator==(const RkBarcodeDefinition& other) const;
    bool operator!=(const RkBarcodeDefinition& other) const { return !(*this == other); }

    // The placeholder image from the resource folder "icons/vurerode/". The name
    // comes from downloaded product data, so only a plain file name inside that
    // folder is loaded; any other name gives a null image.
    QImage image() const;

private:
    QRect myRect;
    int myPageNr = 0;
    QString myImageName;
    mutable QImage myImage;
};
