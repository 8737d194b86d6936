#pragma once

#include <QPointer>
#include <QTextCharFormat>
#include <QTextDocument>

#include "RkTextFormatImpl.h"

// The data of a text format bound to the rich-text document of a text area:
// font, letter spacing, inner margin, outline and (while the document is
// empty) the text colour live in the document itself.
class RKMODELBASE_EXPORT RkDocumentTextFormatImpl : public RkTextFormatImpl
{
public:
    RkDocumentTextFormatImpl() = default;
    RkDocumentTextFormatImpl(QTextDocument* document, const RkTextFormatImpl& other);
    RkDocumentTextFormatImpl(const RkDocumentTextFormatImpl& other);
    ~RkDocumentTextFormatImpl() override;

    RkTextFormatImpl* clone() const override;
    RkTextFormatImpl* detachedFromDocument() override;
    void attachToDocument() override;
    void setDocument(QTextDocument* document) override;

    QFont font() const override;
    QColor fgColor() const override;
    RkDistance letterSpacing() const override;
    RkDistance indentMargin() const override;
    bool setFGColor(const QColor& color) override;
    bool setIndentMargin(const RkDistance& margin) override;
    bool setOutlineConfig(const RkOutlineConfig& outline) override;
    bool setFont(const QFont& font) override;
    bool setLetterSpacing(const RkDistance& spacing) override;
    RkOutlineConfig outlineConfig() const override;

private:
    // Merges the character format into every character and into the block
    // character formats of the whole document.
    void mergeIntoDocument(const QTextCharFormat& format);

    QPointer<QTextDocument> myDocument;
};
