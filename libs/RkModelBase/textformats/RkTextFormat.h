#pragma once

#include <QDebug>
#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QFont>
#include <QMetaType>
#include <QSizeF>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include "RkModelBaseExport.h"
#include "RkTextFormatImpl.h"
#include "RkTextFormatMask.h"

class QTextDocument;
class RkTextFormatChange;

// The formatting of one text: font, colours, alignment, inner margins, line
// height, letter spacing, outline, fallback families and hyphenation. Copies
// share their data until one is changed; a format bound to a rich-text
// document reads and writes some values there.
class RKMODELBASE_EXPORT RkTextFormat
{
public:
    static const QString STR_FONT;
    static const QString STR_ALTERNATIV_FONTS;
    static const QString STR_FG_COLOR;
    static const QString STR_BG_COLOR;
    static const QString STR_LINE_HEIGHT;
    static const QString STR_LETTER_SPACING;
    static const QString STR_ALIGNMENT;
    static const QString STR_INDENT_MARGIN;
    static const QString STR_VERTICAL_INDENT_MARGIN;
    static const QString STR_HAS_OUTLINE;
    static const QString STR_OUTLINE_WIDTH;
    static const QString STR_OUTLINE_COLOR;
    static const QString STR_HYPHENATION;

    RkTextFormat();
    RkTextFormat(const QFont& font, const QColor& fgColor, const QColor& bgColor, Qt::Alignment alignment,
                 const QSizeF& margins, const RkOutlineConfig& outline);
    RkTextFormat(const QDomElement& element, const QString& tagName);
    RkTextFormat(QTextDocument* document, const RkTextFormat& format);
    RkTextFormat(const RkTextFormat&) = default;
    RkTextFormat(RkTextFormat&&) noexcept = default;
    RkTextFormat& operator=(const RkTextFormat&) = default;
    RkTextFormat& operator=(RkTextFormat&&) noexcept = default;
    virtual ~RkTextFormat() = default;

    bool operator==(const RkTextFormat& other) const;
    bool operator!=(const RkTextFormat& other) const { return !(*this == other); }

    // Reading.
    QFont font() const { return myImpl->font(); }
    QStringList alternativFonts() const { return myImpl->myAlternativFonts; }
    QColor fgColor() const { return myImpl->fgColor(); }
    QColor bgColor() const { return myImpl->bgColor(); }
    int lineHeight() const { return myImpl->lineHeight(); }
    RkDistance letterSpacing() const { return myImpl->letterSpacing(); }
    Qt::Alignment alignment() const { return myImpl->myAlignment; }
    RkDistance indentMargin() const { return myImpl->indentMargin(); }
    RkDistance verticalIndentMargin() const { return myImpl->myVerticalIndentMargin; }
    RkOutlineConfig outlineConfig() const { return myImpl->outlineConfig(); }
    QColor outlineColor() const { return outlineConfig().color(); }
    RkDistance outlineWidth() const { return outlineConfig().width(); }
    bool fontFamilyDefined() const { return myImpl->myFontFamilyDefined; }
    bool fontSizeDefined() const { return myImpl->myFontSizeDefined; }
    bool hyphenationEnabled() const { return myImpl->myHyphenationEnabled; }
    bool isValid() const { return myImpl->myValid; }
    bool isNull() const;

    // Changing; each answers whether the stored value changed.
    bool setFont(const QFont& font);
    bool setFontFamily(const QString& family);
    bool setFontPointSize(int size);
    bool setFontBold(bool bold);
    bool setFontItalic(bool italic);
    bool setFontUnderline(bool underline);
    bool setFGColor(const QColor& color);
    bool setBGColor(const QColor& color);
    bool setAlignment(Qt::Alignment alignment);
    bool setHAlignment(Qt::Alignment alignment);
    bool setVAlignment(Qt::Alignment alignment);
    bool setIndentMargin(const RkDistance& margin);
    bool setVerticalIndentMargin(const RkDistance& margin);
    bool setLineHeight(int lineHeight);
    bool setLetterSpacing(const RkDistance& spacing);
    bool setOutlineConfig(const RkOutlineConfig& outline);
    bool setAlternativFonts(const QStringList& families);
    bool setHyphenationEnabled(bool enabled);
    void setFontFamilyDefined(bool defined);
    void setFontSizeDefined(bool defined);
    void invalidate();
    void setDocument(QTextDocument* document);
    void scale(double factor);

    // With a mask of fields.
    void merge(const RkTextFormat& other, const RkTextFormatMask& mask);
    RkTextFormat merged(const RkTextFormat& other, const RkTextFormatMask& mask) const;
    void merge(const RkTextFormatChange& change);
    RkTextFormat merged(const RkTextFormatChange& change) const;
    RkTextFormatMask changingFields(const RkTextFormat& other) const;
    QTextCharFormat textCharFormat(const RkTextFormatMask& mask) const;
    QTextBlockFormat blockFormat(const RkTextFormatMask& mask) const;

    RkTextFormat detachedFromDocument() const;
    RkTextFormat toGray() const;
    void buildXML(QDomElement& element, const QString& tagName) const;

    // Qt's absolute letter spacing of a length, and back: the factor is the
    // whole number of tenths of a millimetre per screen pixel.
    static double toBrokenQtPoints(const RkDistance& distance);
    static RkDistance fromBrokenQtPoints(double points);
    static int letterSpacingFactor();

private:
    void detach();
    void read(const QDomElement& source);
    static bool sameData(const RkTextFormatImpl& a, const RkTextFormatImpl& b);

    QExplicitlySharedDataPointer<RkTextFormatImpl> myImpl;
};

Q_DECLARE_METATYPE(RkTextFormat)

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkTextFormat& format);
