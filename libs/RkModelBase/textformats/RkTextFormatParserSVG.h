#pragma once

#include <QHash>

#include "RkSingleton.h"
#include "RkTextFormatChange.h"

// Turns the text styling of SVG templates (an inline style or one rule of a
// style sheet) into a text format change naming the fields that were set.
class RKMODELBASE_EXPORT RkTextFormatParserSVG : public RkSingleton<RkTextFormatParserSVG>
{
    friend class RkSingleton<RkTextFormatParserSVG>;

public:
    RkTextFormatChange parse(const QDomElement& element, double dpi) const;
    RkTextFormatChange parseCSS(const QString& css, const QString& selector, double dpi) const;
    RkTextFormatChange parseTextStyle(const QString& style, double dpi) const;

    static QHash<QString, QString> decodeItems(const QString& style);
    static QString cropCSSString(const QString& css, const QString& selector);
    static bool decodeBoldness(const QString& value);
    Qt::Alignment decodeHAlignment(const QString& value) const;
    Qt::Alignment decodeVAlignment(const QString& value) const;
    static double decodeFontSize(const QString& value, double dpi);
    static QColor decodeColor(const QString& value);
    static QColor parseCssColor(const QString& value);

protected:
    RkTextFormatParserSVG();

private:
    QHash<QString, Qt::Alignment> myHAlignments;
    QHash<QString, Qt::Alignment> myVAlignments;
};
