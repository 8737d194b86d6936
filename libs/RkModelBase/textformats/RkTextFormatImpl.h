#pragma once

#include <QColor>
#include <QFont>
#include <QSharedData>
#include <QStringList>

#include "RkDistance.h"
#include "RkModelBaseExport.h"
#include "RkOutlineConfig.h"

class QTextDocument;

// The shared data of a text format. Polymorphic, so that a variant bound to a
// rich-text document can keep some values in the document instead.
class RKMODELBASE_EXPORT RkTextFormatImpl : public QSharedData
{
public:
    RkTextFormatImpl();
    RkTextFormatImpl(const RkTextFormatImpl& other);
    RkTextFormatImpl& operator=(const RkTextFormatImpl&) = delete;
    virtual ~RkTextFormatImpl();

    virtual RkTextFormatImpl* clone() const;
    virtual RkTextFormatImpl* detachedFromDocument();
    virtual void attachToDocument() {}
    virtual void setDocument(QTextDocument*) {}

    virtual QFont font() const { return myFont; }
    virtual QColor fgColor() const { return myFGColor; }
    virtual QColor bgColor() const { return myBGColor; }
    virtual int lineHeight() const { return myLineHeight; }
    virtual RkDistance letterSpacing() const { return myLetterSpacing; }
    virtual RkDistance indentMargin() const { return myIndentMargin; }
    virtual bool setFGColor(const QColor& color);
    virtual bool setBGColor(const QColor& color);
    virtual bool setLineHeight(int lineHeight);
    virtual bool setIndentMargin(const RkDistance& margin);
    virtual bool setOutlineConfig(const RkOutlineConfig& outline);
    virtual bool setFont(const QFont& font);
    virtual bool setLetterSpacing(const RkDistance& spacing);
    virtual RkOutlineConfig outlineConfig() const { return myOutlineConfig; }

    QFont myFont;
    QStringList myAlternativFonts;
    QColor myFGColor = QColor(Qt::black);
    QColor myBGColor = QColor(Qt::transparent);
    int myLineHeight = 100;
    RkDistance myLetterSpacing = RkDistance(0, UNIT_PIXEL);
    Qt::Alignment myAlignment = Qt::AlignLeft;
    RkDistance myIndentMargin = RkDistance(5.0, UNIT_PIXEL);
    RkDistance myVerticalIndentMargin = RkDistance(50.0, UNIT_PIXEL);
    RkOutlineConfig myOutlineConfig;
    bool myValid = false;
    bool myFontFamilyDefined = true;
    bool myFontSizeDefined = true;
    bool myHyphenationEnabled = false;
};
