#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "RkCoreExport.h"
#include "RkSingleton.h"

// Fonts for documents and the interface: chooses the default families from
// what is installed and builds fonts whose metrics are computed for the
// document resolution (254 dots per inch) rather than for the screen.
class RKCORE_EXPORT RkFontCreator : public RkSingleton<RkFontCreator>
{
    friend class RkSingleton<RkFontCreator>;

public:
    const QImage& defaultPaintDevice() const;
    QFont createFont(const QString& family, int pointSize) const;
    QFont createFont(const QFont& font) const;
    QFont createDefaultFont() const;

    QString defaultFontFamily() const;
    QString defaultUIFontFamily() const;
    // Chooses the default document family again: the program's configured
    // one, else the first installed candidate.
    void updateDefaultFont();
    QString computeDefaultFontFamily() const;
    QString computeDefaultUIFontFamily() const;

    // Pixel-sized fonts get whole pixels; others fractional points.
    static void setFontSize(QFont& font, double size);
    static double fontSize(const QFont& font);
    // Multiplies every "font-size:<n>pt" (one to three digits) of a styled text.
    static QString multiplyFontSizes(const QString& text, double factor);

private:
    RkFontCreator();

    QImage myPaintDevice;
    QString myDefaultFontFamily;
    QString myDefaultUIFontFamily;
};
