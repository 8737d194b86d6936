#pragma once

#include <QDomElement>
#include <QList>
#include <QPair>

#include "RkModelBaseExport.h"
#include "RkTextFormat.h"

// Whether and how the pages of a photo book carry page numbers: position,
// number system, the text around the number and its text format.
class RKMODELBASE_EXPORT RkPageNumberConfig
{
public:
    static const QList<QPair<QString, int>> ROMAN_LITERALS;

    RkPageNumberConfig();
    RkPageNumberConfig(const QDomElement& element, bool convertFontSize);
    virtual ~RkPageNumberConfig() = default;
    RkPageNumberConfig(const RkPageNumberConfig&) = default;
    RkPageNumberConfig& operator=(const RkPageNumberConfig&) = default;

    QDomElement buildXML(QDomElement& parent) const;
    bool operator==(const RkPageNumberConfig& other) const;
    bool operator!=(const RkPageNumberConfig& other) const { return !(*this == other); }

    int pageNumberPosition() const { return myPosition; }
    void setPageNumberPosition(int position) { myPosition = position; }
    int pageNumberFormat() const { return myFormat; }
    void setPageNumberFormat(int format) { myFormat = format; }
    QString pageNumberTemplate() const { return myTemplate; }
    void setPageNumberTemplate(const QString& text) { myTemplate = text; }
    RkTextFormat textFormat() const { return myTextFormat; }
    void setTextFormat(const RkTextFormat& format) { myTextFormat = format; }

    bool isVisible() const { return myPosition != 0; }
    bool isTopAligned() const { return myPosition == 1 || myPosition == 2; }
    Qt::Alignment textAlignment(bool rightHandPage) const;

    QString createNumber(int n) const;
    QString createVisiblePageNumber(int n) const;
    static QString romanNumber(int n);
    static QString letterNumber(int n);
    static QString hexNumber(int n);
    static QString exampleText(int format);
    QString exampleText() const { return exampleText(myFormat); }

private:
    int myPosition = 0;
    int myFormat = 0;
    QString myTemplate;
    RkTextFormat myTextFormat;
};
