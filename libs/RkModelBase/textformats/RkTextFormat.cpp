#include "RkTextFormat.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <limits>

#include "RkDocumentTextFormatImpl.h"
#include "RkEditImageManipulator.h"
#include "RkFontCreator.h"
#include "RkFontTester.h"
#include "RkTextFormatChange.h"
#include "RkXMLBuilder.h"
#include "RkXMLKeywords.h"
#include "RkXMLParser.h"

const QString RkTextFormat::STR_FONT = QStringLiteral("font");
const QString RkTextFormat::STR_ALTERNATIV_FONTS = QStringLiteral("alternativeFonts");
const QString RkTextFormat::STR_FG_COLOR = QStringLiteral("foregroundColor");
const QString RkTextFormat::STR_BG_COLOR = QStringLiteral("backgroundColor");
const QString RkTextFormat::STR_LINE_HEIGHT = QStringLiteral("lineHeight");
const QString RkTextFormat::STR_LETTER_SPACING = QStringLiteral("letterSpacing");
const QString RkTextFormat::STR_ALIGNMENT = QStringLiteral("Alignment");
const QString RkTextFormat::STR_INDENT_MARGIN = QStringLiteral("IndentMargin");
const QString RkTextFormat::STR_VERTICAL_INDENT_MARGIN = QStringLiteral("VerticalIndentMargin");
const QString RkTextFormat::STR_HAS_OUTLINE = QStringLiteral("hasOutline");
const QString RkTextFormat::STR_OUTLINE_WIDTH = QStringLiteral("outlineWidth");
const QString RkTextFormat::STR_OUTLINE_COLOR = QStringLiteral("outlineColor");
const QString RkTextFormat::STR_HYPHENATION = QStringLiteral("hyphenation");

namespace {
constexpr int HORIZONTAL_MASK = 0x1F;
constexpr int VERTICAL_MASK = 0x1E0;

bool isBold(const QFont& font)
{
    return font.weight() > 500;
}

bool isItalic(const QFont& font)
{
    return font.style() != QFont::StyleNormal;
}

// Two letter spacings of Qt fonts differ; a NaN differs from everything.
bool spacingsDiffer(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}
} // namespace

RkTextFormat::RkTextFormat() : myImpl(new RkTextFormatImpl) {}

RkTextFormat::RkTextFormat(const QFont& font, const QColor& fgColor, const QColor& bgColor, Qt::Alignment alignment,
                           const QSizeF& margins, const RkOutlineConfig& outline)
    : myImpl(new RkTextFormatImpl)
{
    myImpl->myFont = RkFontCreator::instance()->createFont(font);
    myImpl->myFGColor = fgColor;
    myImpl->myBGColor = bgColor.isValid() ? bgColor : QColor(Qt::transparent);
    myImpl->myLineHeight = 100;
    myImpl->myLetterSpacing = fromBrokenQtPoints(font.letterSpacing());
    myImpl->myAlignment = alignment;
    myImpl->myIndentMargin = RkDistance(margins.width(), UNIT_PIXEL);
    myImpl->myVerticalIndentMargin = RkDistance(margins.height(), UNIT_PIXEL);
    myImpl->myOutlineConfig = outline;
    myImpl->myValid = true;
}

RkTextFormat::RkTextFormat(const QDomElement& element, const QString& tagName) : myImpl(new RkTextFormatImpl)
{
    const QDomElement source = tagName.isEmpty() ? element : element.firstChildElement(tagName);
    if (!source.isNull())
        read(source);
}

RkTextFormat::RkTextFormat(QTextDocument* document, const RkTextFormat& format)
    : myImpl(new RkDocumentTextFormatImpl(document, *format.myImpl))
{
    myImpl->attachToDocument();
}

void RkTextFormat::detach()
{
    if (myImpl->ref.loadRelaxed() > 1)
        myImpl.reset(myImpl->clone());
}

bool RkTextFormat::sameData(const RkTextFormatImpl& a, const RkTextFormatImpl& b)
{
    return a.font() == b.font() && a.myAlternativFonts == b.myAlternativFonts && a.myFGColor == b.myFGColor
        && a.myBGColor == b.myBGColor && a.lineHeight() == b.lineHeight() && a.myAlignment == b.myAlignment
        && a.indentMargin() == b.indentMargin() && a.myVerticalIndentMargin == b.myVerticalIndentMargin
        && a.outlineConfig() == b.outlineConfig() && a.myValid == b.myValid
        && a.myHyphenationEnabled == b.myHyphenationEnabled;
}

bool RkTextFormat::operator==(const RkTextFormat& other) const
{
    return myImpl == other.myImpl || sameData(*myImpl, *other.myImpl);
}

bool RkTextFormat::isNull() const
{
    const RkTextFormatImpl fresh;
    return sameData(*myImpl, fresh);
}

bool RkTextFormat::setFont(const QFont& font)
{
    detach();
    myImpl->myValid = true;
    return myImpl->setFont(font);
}

bool RkTextFormat::setFontFamily(const QString& family)
{
    detach();
    myImpl->myValid = true;
    QFont font = myImpl->font();
    if (font.family() == family)
        return false;
    font.setFamily(family);
    myImpl->setFont(font);
    return true;
}

bool RkTextFormat::setFontPointSize(int size)
{
    detach();
    myImpl->myValid = true;
    QFont font = myImpl->font();
    if (size <= 0 || font.pointSize() == size)
        return false;
    font.setPointSize(size);
    myImpl->setFont(font);
    return true;
}

bool RkTextFormat::setFontBold(bool bold)
{
    detach();
    myImpl->myValid = true;
    QFont font = myImpl->font();
    if (isBold(font) == bold)
        return false;
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    myImpl->setFont(font);
    return true;
}

bool RkTextFormat::setFontItalic(bool italic)
{
    detach();
    myImpl->myValid = true;
    QFont font = myImpl->font();
    if (isItalic(font) == italic)
        return false;
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    myImpl->setFont(font);
    return true;
}

bool RkTextFormat::setFontUnderline(bool underline)
{
    detach();
    myImpl->myValid = true;
    QFont font = myImpl->font();
    if (font.underline() == underline)
        return false;
    font.setUnderline(underline);
    myImpl->setFont(font);
    return true;
}

bool RkTextFormat::setFGColor(const QColor& color)
{
    detach();
    myImpl->myValid = true;
    return myImpl->setFGColor(color);
}

bool RkTextFormat::setBGColor(const QColor& color)
{
    detach();
    myImpl->myValid = true;
    return myImpl->setBGColor(color);
}

bool RkTextFormat::setAlignment(Qt::Alignment alignment)
{
    detach();
    myImpl->myValid = true;
    if (myImpl->myAlignment == alignment)
        return false;
    myImpl->myAlignment = alignment;
    return true;
}

bool RkTextFormat::setHAlignment(Qt::Alignment alignment)
{
    const int old = int(myImpl->myAlignment);
    return setAlignment(Qt::Alignment((int(alignment) & HORIZONTAL_MASK) | (old & ~HORIZONTAL_MASK)));
}

bool RkTextFormat::setVAlignment(Qt::Alignment alignment)
{
    const int old = int(myImpl->myAlignment);
    return setAlignment(Qt::Alignment((int(alignment) & VERTICAL_MASK) | (old & ~VERTICAL_MASK)));
}

bool RkTextFormat::setIndentMargin(const RkDistance& margin)
{
    detach();
    myImpl->myValid = true;
    return myImpl->setIndentMargin(margin);
}

bool RkTextFormat::setVerticalIndentMargin(const RkDistance& margin)
{
    detach();
    myImpl->myValid = true;
    if (!(margin != myImpl->myVerticalIndentMargin))
        return false;
    myImpl->myVerticalIndentMargin = margin;
    return true;
}

bool RkTextFormat::setLineHeight(int lineHeight)
{
    detach();
    myImpl->myValid = true;
    return myImpl->setLineHeight(lineHeight);
}

bool RkTextFormat::setLetterSpacing(const RkDistance& spacing)
{
    detach();
    return myImpl->setLetterSpacing(spacing);
}

bool RkTextFormat::setOutlineConfig(const RkOutlineConfig& outline)
{
    detach();
    myImpl->myValid = true;
    return myImpl->setOutlineConfig(outline);
}

bool RkTextFormat::setAlternativFonts(const QStringList& families)
{
    detach();
    myImpl->myValid = true;
    if (myImpl->myAlternativFonts == families)
        return false;
    myImpl->myAlternativFonts = families;
    return true;
}

bool RkTextFormat::setHyphenationEnabled(bool enabled)
{
    detach();
    myImpl->myValid = true;
    if (myImpl->myHyphenationEnabled == enabled)
        return false;
    myImpl->myHyphenationEnabled = enabled;
    return true;
}

void RkTextFormat::setFontFamilyDefined(bool defined)
{
    detach();
    myImpl->myFontFamilyDefined = defined;
}

void RkTextFormat::setFontSizeDefined(bool defined)
{
    detach();
    myImpl->myFontSizeDefined = defined;
}

void RkTextFormat::invalidate()
{
    detach();
    myImpl->myValid = false;
}

void RkTextFormat::setDocument(QTextDocument* document)
{
    detach();
    myImpl->setDocument(document);
}

void RkTextFormat::scale(double factor)
{
    detach();
    QFont font = myImpl->font();
    const int size = int(std::ceil(font.pointSizeF() * factor));
    if (size > 0)
        font.setPointSize(size);
    myImpl->setFont(font);
    myImpl->setIndentMargin(myImpl->indentMargin() * factor);
    myImpl->myVerticalIndentMargin = myImpl->myVerticalIndentMargin * factor;
    myImpl->myValid = true;
}

void RkTextFormat::merge(const RkTextFormat& other, const RkTextFormatMask& mask)
{
    detach();
    const QFont otherFont = other.font();
    if (mask.has(TEXT_FORMAT_CHANGE_FONT_FAMILY))
        setFontFamily(otherFont.family());
    if (mask.has(TEXT_FORMAT_CHANGE_FONT_POINT_SIZE))
        setFontPointSize(otherFont.pointSize());
    if (mask.has(TEXT_FORMAT_CHANGE_FOREGROUND_COLOR))
        myImpl->setFGColor(other.fgColor());
    if (mask.has(TEXT_FORMAT_CHANGE_BACKGROUND_COLOR))
        myImpl->setBGColor(other.bgColor());
    if (mask.has(TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT))
        setHAlignment(other.alignment());
    if (mask.has(TEXT_FORMAT_CHANGE_LINE_HEIGHT))
        myImpl->setLineHeight(other.lineHeight());
    if (mask.has(TEXT_FORMAT_CHANGE_LETTER_SPACING))
        myImpl->setLetterSpacing(other.letterSpacing());
    if (mask.has(TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT))
        setVAlignment(other.alignment());
    if (mask.has(TEXT_FORMAT_CHANGE_BOLD))
        setFontBold(isBold(otherFont));
    if (mask.has(TEXT_FORMAT_CHANGE_ITALIC))
        setFontItalic(isItalic(otherFont));
    if (mask.has(TEXT_FORMAT_CHANGE_UNDERLINE))
        setFontUnderline(otherFont.underline());
    if (mask.has(TEXT_FORMAT_CHANGE_H_INDENT))
        myImpl->setIndentMargin(other.indentMargin());
    if (mask.has(TEXT_FORMAT_CHANGE_V_INDENT))
        setVerticalIndentMargin(other.verticalIndentMargin());
    if (mask.has(TEXT_FORMAT_CHANGE_OUTLINE)) {
        RkOutlineConfig outline = myImpl->outlineConfig();
        if (mask.has(TEXT_FORMAT_CHANGE_OUTLINE_COLOR))
            outline.setColor(other.outlineColor());
        if (mask.has(TEXT_FORMAT_CHANGE_OUTLINE_WIDTH))
            outline.setWidth(other.outlineWidth());
        myImpl->setOutlineConfig(outline);
    }
    if (mask.has(TEXT_FORMAT_CHANGE_HYPHENATION))
        setHyphenationEnabled(other.hyphenationEnabled());
    myImpl->myValid = true;
}

RkTextFormat RkTextFormat::merged(const RkTextFormat& other, const RkTextFormatMask& mask) const
{
    RkTextFormat copy(*this);
    copy.merge(other, mask);
    return copy;
}

void RkTextFormat::merge(const RkTextFormatChange& change)
{
    merge(change.targetFormat(), change.relevantFields());
}

RkTextFormat RkTextFormat::merged(const RkTextFormatChange& change) const
{
    return merged(change.targetFormat(), change.relevantFields());
}

RkTextFormatMask RkTextFormat::changingFields(const RkTextFormat& other) const
{
    int bits = 0;
    const QFont mine = font();
    const QFont theirs = other.font();
    if (mine.family() != theirs.family())
        bits |= TEXT_FORMAT_CHANGE_FONT_FAMILY;
    if (mine.pointSize() != theirs.pointSize())
        bits |= TEXT_FORMAT_CHANGE_FONT_POINT_SIZE;
    if (fgColor() != other.fgColor())
        bits |= TEXT_FORMAT_CHANGE_FOREGROUND_COLOR;
    if (bgColor() != other.bgColor())
        bits |= TEXT_FORMAT_CHANGE_BACKGROUND_COLOR;
    if (lineHeight() != other.lineHeight())
        bits |= TEXT_FORMAT_CHANGE_LINE_HEIGHT;
    if (spacingsDiffer(mine.letterSpacing(), theirs.letterSpacing()))
        bits |= TEXT_FORMAT_CHANGE_LETTER_SPACING;
    const int alignmentDifference = int(alignment()) ^ int(other.alignment());
    if (alignmentDifference & HORIZONTAL_MASK)
        bits |= TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT;
    if (alignmentDifference & VERTICAL_MASK)
        bits |= TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT;
    if (isBold(mine) != isBold(theirs))
        bits |= TEXT_FORMAT_CHANGE_BOLD;
    if (isItalic(mine) != isItalic(theirs))
        bits |= TEXT_FORMAT_CHANGE_ITALIC;
    if (mine.underline() != theirs.underline())
        bits |= TEXT_FORMAT_CHANGE_UNDERLINE;
    if (indentMargin() != other.indentMargin())
        bits |= TEXT_FORMAT_CHANGE_H_INDENT;
    if (verticalIndentMargin() != other.verticalIndentMargin())
        bits |= TEXT_FORMAT_CHANGE_V_INDENT;
    if (hyphenationEnabled() != other.hyphenationEnabled())
        bits |= TEXT_FORMAT_CHANGE_HYPHENATION;
    if (outlineColor() != other.outlineColor())
        bits |= TEXT_FORMAT_CHANGE_OUTLINE_COLOR;
    if (outlineWidth() != other.outlineWidth())
        bits |= TEXT_FORMAT_CHANGE_OUTLINE_WIDTH;
    return RkTextFormatMask(bits);
}

QTextCharFormat RkTextFormat::textCharFormat(const RkTextFormatMask& mask) const
{
    QTextCharFormat format;
    const QFont theFont = font();
    if (mask.has(TEXT_FORMAT_CHANGE_FONT_FAMILY))
        format.setProperty(QTextFormat::FontFamilies, QStringList{theFont.family()});
    if (mask.has(TEXT_FORMAT_CHANGE_FONT_POINT_SIZE))
        format.setProperty(QTextFormat::FontPointSize, double(theFont.pointSize()));
    if (mask.has(TEXT_FORMAT_CHANGE_FOREGROUND_COLOR))
        format.setProperty(QTextFormat::ForegroundBrush, QBrush(fgColor(), Qt::SolidPattern));
    if (mask.has(TEXT_FORMAT_CHANGE_BOLD))
        format.setProperty(QTextFormat::FontWeight, isBold(theFont) ? 700 : 400);
    if (mask.has(TEXT_FORMAT_CHANGE_ITALIC))
        format.setProperty(QTextFormat::FontItalic, isItalic(theFont));
    if (mask.has(TEXT_FORMAT_CHANGE_UNDERLINE))
        format.setProperty(QTextFormat::TextUnderlineStyle,
                           int(theFont.underline() ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline));
    if (mask.has(TEXT_FORMAT_CHANGE_OUTLINE)) {
        QPen pen = format.penProperty(QTextFormat::TextOutline);
        if (mask.has(TEXT_FORMAT_CHANGE_OUTLINE_COLOR))
            pen.setColor(outlineColor());
        if (mask.has(TEXT_FORMAT_CHANGE_OUTLINE_WIDTH))
            pen.setWidth(int(outlineWidth().value(UNIT_PIXEL)));
        format.setProperty(QTextFormat::TextOutline, pen);
    }
    return format;
}

QTextBlockFormat RkTextFormat::blockFormat(const RkTextFormatMask& mask) const
{
    QTextBlockFormat format;
    if (mask.has(TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT))
        format.setProperty(QTextFormat::BlockAlignment, int(alignment()));
    if (mask.has(TEXT_FORMAT_CHANGE_LINE_HEIGHT)) {
        format.setProperty(QTextFormat::LineHeight, double(lineHeight()));
        format.setProperty(QTextFormat::LineHeightType, int(QTextBlockFormat::ProportionalHeight));
    }
    return format;
}

RkTextFormat RkTextFormat::detachedFromDocument() const
{
    RkTextFormat copy(*this);
    copy.detach();
    RkTextFormatImpl* plain = copy.myImpl->detachedFromDocument();
    if (plain != copy.myImpl.data())
        copy.myImpl.reset(plain);
    return copy;
}

RkTextFormat RkTextFormat::toGray() const
{
    RkTextFormat copy(*this);
    copy.setFGColor(RkEditImageManipulator::toGrayscale(fgColor()));
    copy.setBGColor(RkEditImageManipulator::toGrayscale(bgColor()));
    copy.setOutlineConfig(outlineConfig().toGray());
    return copy;
}

void RkTextFormat::read(const QDomElement& source)
{
    const QDomNamedNodeMap map = source.attributes();
    const QString fontText = RkXMLParser::attribute(map, STR_FONT);
    if (!fontText.isEmpty()) {
        QFont font;
        font.fromString(fontText);
        myImpl->setFont(font);
    } else {
        const QString family = RkXMLParser::attribute(map, QStringLiteral("fontFamily"));
        setFontFamily(RkFontTester::instance()->fontFamilyIsAvailable(family)
                          ? family
                          : RkFontCreator::instance()->defaultFontFamily());
        setFontPointSize(RkXMLParser::intAttribute(map, QStringLiteral("fontSize"), 0));
        setFontBold(RkXMLParser::boolAttribute(map, QStringLiteral("isBold"), false));
        setFontUnderline(RkXMLParser::boolAttribute(map, QStringLiteral("isUnderlined"), false));
        setFontItalic(RkXMLParser::boolAttribute(map, QStringLiteral("isItalic"), false));
    }

    const QString alternatives = RkXMLParser::attribute(map, STR_ALTERNATIV_FONTS);
    myImpl->myAlternativFonts = alternatives.split(QLatin1Char(','), Qt::SkipEmptyParts);

    myImpl->myFGColor = RkXMLParser::colorAttribute(map, QStringList{STR_FG_COLOR, QStringLiteral("fontFGColor")},
                                                    QColor(Qt::transparent));
    myImpl->myBGColor = RkXMLParser::colorAttribute(map, QStringList{STR_BG_COLOR, QStringLiteral("textBGColor")},
                                                    QColor(Qt::transparent));
    myImpl->myHyphenationEnabled = RkXMLParser::boolAttribute(map, STR_HYPHENATION, false);

    bool ok = false;
    const int lineHeight = RkXMLParser::attribute(map, STR_LINE_HEIGHT).toInt(&ok, 10);
    myImpl->myLineHeight = (ok && lineHeight != 0) ? lineHeight : 100;

    const float spacing = RkXMLParser::attribute(map, STR_LETTER_SPACING).toFloat(&ok);
    myImpl->setLetterSpacing(RkDistance(ok ? double(spacing) : 0.0, UNIT_PIXEL));

    const QString alignmentText =
        RkXMLParser::attribute(map, QStringList{STR_ALIGNMENT, QStringLiteral("textAlignement")});
    const int alignmentNumber = alignmentText.toInt(&ok, 10);
    myImpl->myAlignment =
        ok ? Qt::Alignment(alignmentNumber) : RkXMLKeywords::instance()->alignment(alignmentText);

    myImpl->setIndentMargin(RkXMLParser::readDistance(
        map, QStringList{STR_INDENT_MARGIN, QStringLiteral("marginWidth")}, 5, RkDistanceUnit(UNIT_PIXEL)));
    myImpl->myVerticalIndentMargin =
        RkXMLParser::readDistance(map, STR_VERTICAL_INDENT_MARGIN, 50, RkDistanceUnit(UNIT_PIXEL));

    if (RkXMLParser::boolAttribute(map, STR_HAS_OUTLINE, true)) {
        const RkDistance width = RkXMLParser::readDistance(
            map, QStringList{STR_OUTLINE_WIDTH, QStringLiteral("fontOutlineWidth")}, 0, RkDistanceUnit(UNIT_PIXEL));
        const QColor color = RkXMLParser::colorAttribute(
            map, QStringList{STR_OUTLINE_COLOR, QStringLiteral("fontOutlineColor")}, QColor(Qt::transparent));
        myImpl->setOutlineConfig(RkOutlineConfig(color, width));
    } else {
        myImpl->setOutlineConfig(RkOutlineConfig());
    }
    myImpl->myValid = true;
}

void RkTextFormat::buildXML(QDomElement& element, const QString& tagName) const
{
    QDomElement target = tagName.isEmpty() ? element : RkXMLBuilder::buildDomElement(element, tagName);
    target.setAttribute(STR_FONT, font().toString());
    target.setAttribute(STR_FG_COLOR, myImpl->myFGColor.name(QColor::HexArgb));
    target.setAttribute(STR_BG_COLOR, myImpl->myBGColor.name(QColor::HexArgb));
    target.setAttribute(STR_LINE_HEIGHT, lineHeight());
    target.setAttribute(STR_HYPHENATION, hyphenationEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    target.setAttribute(STR_LETTER_SPACING, letterSpacing().value(UNIT_PIXEL));
    target.setAttribute(STR_ALIGNMENT, RkXMLKeywords::instance()->alignmentString(alignment()));
    target.setAttribute(STR_INDENT_MARGIN, indentMargin().value(UNIT_PIXEL));
    target.setAttribute(STR_VERTICAL_INDENT_MARGIN, verticalIndentMargin().value(UNIT_PIXEL));
    const RkOutlineConfig outline = outlineConfig();
    target.setAttribute(STR_HAS_OUTLINE, outline.hasOutline() ? QStringLiteral("1") : QStringLiteral("0"));
    if (outline.hasOutline()) {
        target.setAttribute(STR_OUTLINE_WIDTH, outline.width().value(UNIT_PIXEL));
        target.setAttribute(STR_OUTLINE_COLOR, outline.color().name(QColor::HexArgb));
    }
    if (!myImpl->myAlternativFonts.isEmpty())
        target.setAttribute(STR_ALTERNATIV_FONTS, myImpl->myAlternativFonts.join(QLatin1Char(',')));
}

int RkTextFormat::letterSpacingFactor()
{
    // Above 254 dpi the whole-number quotient would be 0 and the spacing
    // infinite; one tenth of a millimetre per pixel is the finest step kept.
    double dpi = 96.0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            dpi = screen->logicalDotsPerInchY();
    const long resolution = std::lround(dpi);
    if (resolution <= 0)
        return 1;
    return std::max(1, int(254 / resolution));
}

double RkTextFormat::toBrokenQtPoints(const RkDistance& distance)
{
    return distance.value(UNIT_PIXEL) / double(letterSpacingFactor());
}

RkDistance RkTextFormat::fromBrokenQtPoints(double points)
{
    return RkDistance(letterSpacingFactor() * points, UNIT_PIXEL);
}

QDebug operator<<(QDebug debug, const RkTextFormat& format)
{
    debug.setAutoInsertSpaces(false);
    debug << "Font : " << format.font() << "\nFont Pointsize : " << format.font().pointSize()
          << "\nFGColor : " << format.fgColor() << "\nBGColor : " << format.bgColor()
          << "\nAlignment : " << format.alignment()
          << "\nIndentMargin : " << format.indentMargin().describe(RkDistanceUnit(UNIT_PIXEL), 1, true).toUtf8().constData()
          << "\nVerticalIndentMargin : "
          << format.verticalIndentMargin().describe(RkDistanceUnit(UNIT_PIXEL), 1, true).toUtf8().constData()
          << "\nIsValid : " << (format.isValid() ? "true" : "false");
    debug.setAutoInsertSpaces(true);
    return debug;
}
