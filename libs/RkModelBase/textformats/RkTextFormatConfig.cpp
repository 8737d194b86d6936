#include "RkTextFormatConfig.h"

#include <limits>

#include "RkActionRegistry.h"
#include "RkColorSelectionAction.h"
#include "RkDistanceChooserAction.h"
#include "RkFontCreator.h"
#include "RkFontFamilyAction.h"
#include "RkFontSizeAction.h"
#include "RkScalarAction.h"

namespace {
enum ToolBarAction : int {
    ALIGN_LEFT = 13,
    ALIGN_RIGHT = 14,
    ALIGN_JUSTIFY = 15,
    ALIGN_HCENTER = 16,
    BOLD = 17,
    ITALIC = 18,
    UNDERLINE = 19,
    FONT_FAMILY = 106,
    TEXT_COLOR = 107,
    TEXTBOX_COLOR = 132,
    FONT_SIZE = 162,
    ALIGN_TOP = 373,
    ALIGN_VCENTER = 374,
    ALIGN_BOTTOM = 375,
    OUTLINE_COLOR = 513,
    OUTLINE_WIDTH = 514,
    PADDING = 515,
    LINE_HEIGHT = 522,
    LETTER_SPACING = 524,
};

// Runs the change with the action's signals blocked; nothing without an action.
template <class Action, class Change>
void silently(QAction* action, Change change)
{
    if (auto* typed = qobject_cast<Action*>(action)) {
        const bool wasBlocked = typed->blockSignals(true);
        change(typed);
        typed->blockSignals(wasBlocked);
    }
}
} // namespace

RkTextFormatConfig::RkTextFormatConfig() : myCurrentTextFormat(defaultTextFormat()) {}

RkTextFormat RkTextFormatConfig::defaultTextFormat()
{
    QFont font(RkFontCreator::instance()->defaultFontFamily(), -1, -1, false);
    return RkTextFormat(font, Qt::black, Qt::transparent, Qt::AlignLeft, QSizeF(0, 50),
                        RkOutlineConfig(QColor(Qt::transparent), RkDistance(0, UNIT_PIXEL)));
}

QColor RkTextFormatConfig::currentTextColor() const
{
    const RkColorSelectionAction* color = colorAction(TEXT_COLOR);
    return color ? color->currentColor() : QColor(Qt::black);
}

QColor RkTextFormatConfig::currentTextboxColor() const
{
    const RkColorSelectionAction* color = colorAction(TEXTBOX_COLOR);
    return color ? color->currentColor() : QColor(Qt::transparent);
}

Qt::Alignment RkTextFormatConfig::currentHorizontalAlignment() const
{
    if (isActionChecked(ALIGN_RIGHT))
        return Qt::AlignRight;
    if (isActionChecked(ALIGN_JUSTIFY))
        return Qt::AlignJustify;
    if (isActionChecked(ALIGN_HCENTER))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

Qt::Alignment RkTextFormatConfig::currentVerticalAlignment() const
{
    if (isActionChecked(ALIGN_TOP))
        return Qt::AlignTop;
    if (isActionChecked(ALIGN_VCENTER))
        return Qt::AlignVCenter;
    if (isActionChecked(ALIGN_BOTTOM))
        return Qt::AlignBottom;
    return Qt::AlignTop;
}

QTextBlockFormat RkTextFormatConfig::currentTextboxFormat() const
{
    QTextBlockFormat format;
    format.setProperty(QTextFormat::BlockAlignment,
                       int(currentHorizontalAlignment()) | (int(myCurrentTextFormat.alignment()) & 0x1E0));
    return format;
}

void RkTextFormatConfig::setFGColor(const QColor& color)
{
    if (myCurrentTextFormat.setFGColor(color))
        Q_EMIT currentTextFormatChanged();
}

void RkTextFormatConfig::setBGColor(const QColor& color)
{
    if (myCurrentTextFormat.setBGColor(color))
        Q_EMIT currentTextFormatChanged();
}

void RkTextFormatConfig::setAlignment(Qt::Alignment alignment)
{
    if (myCurrentTextFormat.setAlignment(alignment))
        Q_EMIT currentTextFormatChanged();
}

void RkTextFormatConfig::setLineHeight(int lineHeight)
{
    if (myCurrentTextFormat.setLineHeight(lineHeight))
        Q_EMIT currentTextFormatChanged();
}

void RkTextFormatConfig::setLetterSpacing(const RkDistance& spacing)
{
    if (myCurrentTextFormat.setLetterSpacing(spacing))
        Q_EMIT currentTextFormatChanged();
}

void RkTextFormatConfig::setHyphenationEnabled(bool enabled)
{
    if (myCurrentTextFormat.setHyphenationEnabled(enabled))
        Q_EMIT currentTextFormatChanged();
}

void RkTextFormatConfig::setIndentMargin(const RkDistance& margin)
{
    myCurrentTextFormat.setIndentMargin(margin);
}

void RkTextFormatConfig::setVerticalIndentMargin(const RkDistance& margin)
{
    myCurrentTextFormat.setVerticalIndentMargin(margin);
}

void RkTextFormatConfig::setOutlineConfig(const RkOutlineConfig& outline)
{
    myCurrentTextFormat.setOutlineConfig(outline);
}

void RkTextFormatConfig::setFont(const QFont& font)
{
    myCurrentTextFormat.setFont(font);
}

void RkTextFormatConfig::setFontFamily(const QString& family)
{
    myCurrentTextFormat.setFontFamily(family);
}

void RkTextFormatConfig::setFontPointSize(int size)
{
    myCurrentTextFormat.setFontPointSize(size);
}

void RkTextFormatConfig::setFontBold(bool bold)
{
    myCurrentTextFormat.setFontBold(bold);
}

void RkTextFormatConfig::setFontItalic(bool italic)
{
    myCurrentTextFormat.setFontItalic(italic);
}

void RkTextFormatConfig::setFontUnderline(bool underline)
{
    myCurrentTextFormat.setFontUnderline(underline);
}

void RkTextFormatConfig::setCurrentTextFormat(const RkTextFormat& format)
{
    myCurrentTextFormat = format.detachedFromDocument();
    Q_EMIT currentTextFormatChanged();
}

QAction* RkTextFormatConfig::action(const RkActionType& type)
{
    return RkActionRegistry::instance()->action(type, nullptr, nullptr);
}

RkColorSelectionAction* RkTextFormatConfig::colorAction(const RkActionType& type)
{
    return qobject_cast<RkColorSelectionAction*>(action(type));
}

RkDistanceChooserAction* RkTextFormatConfig::distanceChooserAction(const RkActionType& type)
{
    return qobject_cast<RkDistanceChooserAction*>(action(type));
}

bool RkTextFormatConfig::isActionChecked(const RkActionType& type)
{
    const QAction* found = action(type);
    return found && found->isChecked();
}

void RkTextFormatConfig::setActionChecked(const RkActionType& type, bool checked)
{
    if (QAction* found = action(type))
        found->setChecked(checked);
}

void RkTextFormatConfig::silentUpdateColorBox(const QColor& color, const RkActionType& type)
{
    silently<RkColorSelectionAction>(action(type), [&](RkColorSelectionAction* a) { a->setColor(color); });
}

void RkTextFormatConfig::silentUpdateDistanceBox(const RkDistance& distance, const RkActionType& type)
{
    silently<RkDistanceChooserAction>(action(type), [&](RkDistanceChooserAction* a) { a->setDistance(distance); });
}

void RkTextFormatConfig::silentUpdateForegroundColor(const QColor& color)
{
    silentUpdateColorBox(color, TEXT_COLOR);
    setFGColor(color);
}

void RkTextFormatConfig::silentUpdateBackgroundColor(const QColor& color)
{
    silentUpdateColorBox(color, TEXTBOX_COLOR);
    setBGColor(color);
}

void RkTextFormatConfig::silentUpdateOutlineConfig(const RkOutlineConfig& outline)
{
    silentUpdateColorBox(outline.color(), OUTLINE_COLOR);
    silentUpdateDistanceBox(outline.width(), OUTLINE_WIDTH);
    setOutlineConfig(outline);
}

void RkTextFormatConfig::silentUpdatePadding(const RkDistance& padding)
{
    silentUpdateDistanceBox(padding, PADDING);
    setVerticalIndentMargin(padding);
    setIndentMargin(padding);
}

void RkTextFormatConfig::silentUpdateTextLineHeight(int lineHeight, int minimum)
{
    silently<RkScalarAction>(action(LINE_HEIGHT), [&](RkScalarAction* a) {
        a->setPercentValue(lineHeight);
        if (minimum != -1)
            a->setMinimumPercent(minimum);
    });
}

void RkTextFormatConfig::silentUpdateTextLetterSpacing(const RkDistance& spacing)
{
    silentUpdateDistanceBox(spacing, LETTER_SPACING);
}

void RkTextFormatConfig::silentUpdateFontSize(const RkTextFormat& format, const QFont& font, const RkIntRange& range)
{
    silently<RkFontSizeAction>(action(FONT_SIZE), [&](RkFontSizeAction* a) {
        a->setFontSizeRange(range);
        a->setFontSize(format.fontSizeDefined() ? font.pointSize() : std::numeric_limits<int>::max());
    });
}

void RkTextFormatConfig::silentUpdateFontFamily(const RkTextFormat& format, const QFont& font)
{
    silently<RkFontFamilyAction>(action(FONT_FAMILY), [&](RkFontFamilyAction* a) {
        a->setFontFamily(format.fontFamilyDefined() ? font.family() : QString());
    });
}

void RkTextFormatConfig::silentUpdateAlignment(const RkTextFormat& format)
{
    const Qt::Alignment alignment = format.alignment();
    setActionChecked(ALIGN_LEFT, alignment & Qt::AlignLeft);
    setActionChecked(ALIGN_RIGHT, alignment & Qt::AlignRight);
    setActionChecked(ALIGN_HCENTER, alignment & Qt::AlignHCenter);
    setActionChecked(ALIGN_JUSTIFY, alignment & Qt::AlignJustify);
    setActionChecked(ALIGN_TOP, alignment & Qt::AlignTop);
    setActionChecked(ALIGN_VCENTER, alignment & Qt::AlignVCenter);
    setActionChecked(ALIGN_BOTTOM, alignment & Qt::AlignBottom);
}

void RkTextFormatConfig::silentUpdateTextHighlighting(const QFont& font)
{
    setActionChecked(BOLD, font.weight() > 500);
    setActionChecked(ITALIC, font.style() != QFont::StyleNormal);
    setActionChecked(UNDERLINE, font.underline());
}

void RkTextFormatConfig::configure(const RkTextFormat& theTextFormat, const RkIntRange& theFontSizeRange,
                                   int minimumLineHeight)
{
    myCurrentTextFormat = theTextFormat.detachedFromDocument();
    const QFont font = theTextFormat.font();
    silentUpdateFontFamily(theTextFormat, font);
    silentUpdateFontSize(theTextFormat, font, theFontSizeRange);
    silentUpdateForegroundColor(theTextFormat.fgColor());
    silentUpdateBackgroundColor(theTextFormat.bgColor());
    silentUpdateOutlineConfig(theTextFormat.outlineConfig());
    silentUpdatePadding(theTextFormat.indentMargin());
    silentUpdateAlignment(theTextFormat);
    silentUpdateTextLineHeight(theTextFormat.lineHeight(), minimumLineHeight);
    silentUpdateTextLetterSpacing(theTextFormat.letterSpacing());
    silentUpdateTextHighlighting(font);
    if (!font.family().isEmpty() && font.pointSize() != std::numeric_limits<int>::max())
        setFont(font);
    setAlignment(theTextFormat.alignment());
    setOutlineConfig(theTextFormat.outlineConfig());
    setIndentMargin(theTextFormat.indentMargin());
}
