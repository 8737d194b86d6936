#include "RkDocumentTextFormatImpl.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <cmath>

#include "RkTextFormat.h"

RkDocumentTextFormatImpl::RkDocumentTextFormatImpl(QTextDocument* document, const RkTextFormatImpl& other)
    : RkTextFormatImpl(other), myDocument(document)
{
}

RkDocumentTextFormatImpl::RkDocumentTextFormatImpl(const RkDocumentTextFormatImpl& other)
    : RkTextFormatImpl(other), myDocument(other.myDocument)
{
}

RkDocumentTextFormatImpl::~RkDocumentTextFormatImpl() = default;

RkTextFormatImpl* RkDocumentTextFormatImpl::clone() const
{
    return new RkDocumentTextFormatImpl(*this);
}

void RkDocumentTextFormatImpl::setDocument(QTextDocument* document)
{
    myDocument = document;
}

void RkDocumentTextFormatImpl::attachToDocument()
{
    if (!myDocument)
        return;
    setFont(myFont);
    setLetterSpacing(myLetterSpacing);
    setIndentMargin(myIndentMargin);
    setOutlineConfig(myOutlineConfig);
    setFGColor(myFGColor);
}

RkTextFormatImpl* RkDocumentTextFormatImpl::detachedFromDocument()
{
    auto* plain = new RkTextFormatImpl(*this);
    plain->RkTextFormatImpl::setFont(font());
    plain->setLetterSpacing(letterSpacing());
    plain->setIndentMargin(indentMargin());
    plain->setOutlineConfig(outlineConfig());
    return plain;
}

QFont RkDocumentTextFormatImpl::font() const
{
    // Without a document the values kept in the fields stand in.
    return myDocument ? myDocument->defaultFont() : myFont;
}

bool RkDocumentTextFormatImpl::setFont(const QFont& font)
{
    if (!myDocument)
        return RkTextFormatImpl::setFont(font);
    const QFont previous = this->font();
    QFont plain(font);
    plain.setUnderline(false);
    myDocument->setDefaultFont(plain);
    return previous != font;
}

RkDistance RkDocumentTextFormatImpl::letterSpacing() const
{
    if (!myDocument)
        return myLetterSpacing;
    QTextCursor cursor(myDocument);
    cursor.movePosition(QTextCursor::Start);
    const double inText = cursor.charFormat().doubleProperty(QTextFormat::FontLetterSpacing);
    const double inFont = myDocument->defaultFont().letterSpacing();
    return RkTextFormat::fromBrokenQtPoints(std::max(inText, inFont));
}

void RkDocumentTextFormatImpl::mergeIntoDocument(const QTextCharFormat& format)
{
    QTextCursor cursor(myDocument);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockCharFormat(format);
    cursor.mergeCharFormat(format);
}

bool RkDocumentTextFormatImpl::setLetterSpacing(const RkDistance& spacing)
{
    if (!myDocument)
        return RkTextFormatImpl::setLetterSpacing(spacing);
    const double value = RkTextFormat::toBrokenQtPoints(spacing);
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontLetterSpacing, value);
    format.setProperty(QTextFormat::FontLetterSpacingType, int(QFont::AbsoluteSpacing));
    mergeIntoDocument(format);
    QFont font = myDocument->defaultFont();
    const double previous = font.letterSpacing();
    font.setLetterSpacing(QFont::AbsoluteSpacing, value);
    myDocument->setDefaultFont(font);
    return std::isnan(value) || std::isnan(previous) || value != previous;
}

RkDistance RkDocumentTextFormatImpl::indentMargin() const
{
    if (!myDocument)
        return RkDistance(0, UNIT_PIXEL);
    return RkDistance(myDocument->rootFrame()->frameFormat().leftMargin(), UNIT_PIXEL);
}

bool RkDocumentTextFormatImpl::setIndentMargin(const RkDistance& margin)
{
    if (!myDocument)
        return false;
    const double rounded = double(std::lround(margin.value(UNIT_PIXEL)));
    QTextFrame* root = myDocument->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const double previous = format.doubleProperty(QTextFormat::FrameMargin);
    format.setMargin(rounded);
    root->setFrameFormat(format);
    return rounded != previous;
}

RkOutlineConfig RkDocumentTextFormatImpl::outlineConfig() const
{
    if (!myDocument)
        return myOutlineConfig;
    QTextCursor cursor(myDocument);
    cursor.movePosition(QTextCursor::Start);
    QTextCharFormat format = cursor.charFormat();
    if (!format.hasProperty(QTextFormat::TextOutline))
        format = myDocument->firstBlock().charFormat();
    if (!format.hasProperty(QTextFormat::TextOutline))
        return RkOutlineConfig();
    const QPen pen = format.penProperty(QTextFormat::TextOutline);
    if (pen.widthF() == 0)
        return myOutlineConfig;
    return RkOutlineConfig(pen.color(), RkDistance(pen.widthF(), UNIT_PIXEL));
}

bool RkDocumentTextFormatImpl::setOutlineConfig(const RkOutlineConfig& outline)
{
    RkTextFormatImpl::setOutlineConfig(outline);
    if (!myDocument)
        return false;
    QTextCursor end(myDocument);
    end.movePosition(QTextCursor::End);
    const QPen previous = end.charFormat().penProperty(QTextFormat::TextOutline);
    const QPen pen = outline.createPen();
    QTextCharFormat format;
    format.setProperty(QTextFormat::TextOutline, pen);
    mergeIntoDocument(format);
    return pen != previous;
}

QColor RkDocumentTextFormatImpl::fgColor() const
{
    if (myDocument && myDocument->isEmpty()) {
        const QTextBlockFormat block = myDocument->firstBlock().blockFormat();
        if (block.hasProperty(QTextFormat::ForegroundBrush)) {
            const QColor color = block.brushProperty(QTextFormat::ForegroundBrush).color();
            if (color.isValid())
                return color;
        }
    }
    return myFGColor;
}

bool RkDocumentTextFormatImpl::setFGColor(const QColor& color)
{
    const QColor previous = fgColor();
    if (myDocument && myDocument->isEmpty()) {
        QTextBlockFormat format;
        format.setForeground(QBrush(color, Qt::SolidPattern));
        QTextCursor cursor(myDocument);
        cursor.mergeBlockFormat(format);
    }
    RkTextFormatImpl::setFGColor(color);
    return previous != color;
}
