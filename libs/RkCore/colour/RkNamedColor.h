#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include "RkCoreExport.h"

// A colour with a display name.
class RKCORE_EXPORT RkNamedColor
{
public:
    RkNamedColor(const QColor& color, const QString& name);
    // Named by the colour's "#rrggbb" text.
    RkNamedColor(const QColor& color);

    const QColor& color() const { return myColor; }
    const QString& name() const { return myName; }
    bool isValid() const { return myColor.isValid(); }

    // By the colours' ARGB values alone; names play no part.
    bool operator<(const RkNamedColor& other) const;
    bool operator==(const RkNamedColor& other) const;
    bool operator!=(const RkNamedColor& other) const { return !(*this == other); }

    // A transparent image of imageSize with a filled square of squareSize at (0, 1).
    static QImage drawColorPreview(const QColor& color, const QSize& imageSize, const QSize& squareSize);
    // The image encoded in format (for instance "png"), as Base64 text.
    static QString base64EncodedImage(const QImage& image, const char* format);
    // A small swatch as an inline HTML image element; the text of the last
    // colour asked for is kept, so repeated calls do not draw again.
    static QString renderColorPreviewHTML(const QColor& color);

private:
    QString myName;
    QColor myColor;
};
