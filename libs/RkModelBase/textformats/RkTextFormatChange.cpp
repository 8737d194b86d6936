#include "RkTextFormatChange.h"

#include "RkTextFormatParserSVG.h"

namespace {
const QString TEXT_FORMAT_CHANGES = QStringLiteral("textFormatChanges");

template <class Setter>
RkTextFormatChange oneField(Setter setter, RkTextFormatMaskEnum field)
{
    RkTextFormat format;
    setter(format);
    return RkTextFormatChange(format, RkTextFormatMask(field));
}
} // namespace

RkTextFormatChange::RkTextFormatChange(const RkTextFormat& targetFormat, const RkTextFormatMask& relevantFields)
    : myTargetFormat(targetFormat), myRelevantFields(relevantFields)
{
}

RkTextFormatChange RkTextFormatChange::createFontFamilyChange(const QString& family)
{
    return oneField([&](RkTextFormat& f) { f.setFontFamily(family); }, TEXT_FORMAT_CHANGE_FONT_FAMILY);
}

RkTextFormatChange RkTextFormatChange::createFontSizeChange(int size)
{
    return oneField([&](RkTextFormat& f) { f.setFontPointSize(size); }, TEXT_FORMAT_CHANGE_FONT_POINT_SIZE);
}

RkTextFormatChange RkTextFormatChange::createBoldnessChange(bool bold)
{
    return oneField([&](RkTextFormat& f) { f.setFontBold(bold); }, TEXT_FORMAT_CHANGE_BOLD);
}

RkTextFormatChange RkTextFormatChange::createItalicnessChange(bool italic)
{
    return oneField([&](RkTextFormat& f) { f.setFontItalic(italic); }, TEXT_FORMAT_CHANGE_ITALIC);
}

RkTextFormatChange RkTextFormatChange::createFontColorChange(const QColor& color)
{
    return oneField([&](RkTextFormat& f) { f.setFGColor(color); }, TEXT_FORMAT_CHANGE_FOREGROUND_COLOR);
}

RkTextFormatChange RkTextFormatChange::createBackgroundColorChange(const QColor& color)
{
    return oneField([&](RkTextFormat& f) { f.setBGColor(color); }, TEXT_FORMAT_CHANGE_BACKGROUND_COLOR);
}

RkTextFormatChange RkTextFormatChange::createHPaddingChange(const RkDistance& padding)
{
    return oneField([&](RkTextFormat& f) { f.setIndentMargin(padding); }, TEXT_FORMAT_CHANGE_H_INDENT);
}

RkTextFormatChange RkTextFormatChange::createVPaddingChange(const RkDistance& padding)
{
    return oneField([&](RkTextFormat& f) { f.setVerticalIndentMargin(padding); }, TEXT_FORMAT_CHANGE_V_INDENT);
}

RkTextFormatChange RkTextFormatChange::createHAlignmentChange(const RkAlignment& alignment)
{
    return oneField([&](RkTextFormat& f) { f.setHAlignment(alignment.value()); },
                    TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT);
}

RkTextFormatChange RkTextFormatChange::createVAlignmentChange(const RkAlignment& alignment)
{
    return oneField([&](RkTextFormat& f) { f.setVAlignment(alignment.value()); },
                    TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT);
}

RkTextFormatChange RkTextFormatChange::createOutlineChange(const RkOutlineConfig& outline)
{
    return oneField([&](RkTextFormat& f) { f.setOutlineConfig(outline); }, TEXT_FORMAT_CHANGE_OUTLINE);
}

RkTextFormatChange RkTextFormatChange::createHyphenationEnabledChange(bool enabled)
{
    return oneField([&](RkTextFormat& f) { f.setHyphenationEnabled(enabled); }, TEXT_FORMAT_CHANGE_HYPHENATION);
}

RkTextFormatChange RkTextFormatChange::createLetterSpacingChange(const RkDistance& spacing)
{
    return oneField([&](RkTextFormat& f) { f.setLetterSpacing(spacing); }, TEXT_FORMAT_CHANGE_LETTER_SPACING);
}

RkTextFormatChange RkTextFormatChange::createLineHeightChange(int lineHeight)
{
    return oneField([&](RkTextFormat& f) { f.setLineHeight(lineHeight); }, TEXT_FORMAT_CHANGE_LINE_HEIGHT);
}

RkTextFormatChange RkTextFormatChange::toGray() const
{
    return RkTextFormatChange(myTargetFormat.toGray(), myRelevantFields);
}

bool RkTextFormatChange::isCentered() const
{
    return (int(myTargetFormat.alignment()) & 0x84) == 0x84;
}

bool RkTextFormatChange::wouldChangeFields(const RkTextFormatMask& fields) const
{
    return (int(fields.value()) & int(myRelevantFields.value())) != 0;
}

bool RkTextFormatChange::wouldChangeFormat(const RkTextFormat& format) const
{
    return wouldChangeFields(format.changingFields(myTargetFormat));
}

void RkTextFormatChange::merge(const RkTextFormatChange& other)
{
    myTargetFormat.merge(other.myTargetFormat, other.myRelevantFields);
    myRelevantFields = RkTextFormatMask(int(myRelevantFields.value()) | int(other.myRelevantFields.value()));
}

RkTextFormatChange RkTextFormatChange::merged(const RkTextFormatChange& other) const
{
    RkTextFormatChange copy(*this);
    copy.merge(other);
    return copy;
}

bool RkTextFormatChange::operator==(const RkTextFormatChange& other) const
{
    return myTargetFormat == other.myTargetFormat && myRelevantFields == other.myRelevantFields;
}

RkTextFormatChange RkTextFormatChange::fromLayoutsXML(const QDomElement& element)
{
    const RkTextFormat target(element, QString());
    const QString maskText =
        element.hasAttribute(TEXT_FORMAT_CHANGES) ? element.attribute(TEXT_FORMAT_CHANGES)
                                                  : QStringLiteral("TEXT_FORMAT_CHANGE_NONE");
    return RkTextFormatChange(target, RkTextFormatMask(maskText));
}

void RkTextFormatChange::toLayoutsXML(const RkTextFormatChange& change, QDomElement& element)
{
    change.myTargetFormat.buildXML(element, QString());
    element.setAttribute(TEXT_FORMAT_CHANGES, change.myRelevantFields.encodeCSV());
}

RkTextFormatChange RkTextFormatChange::fromSVG(const QDomElement& element, double dpi)
{
    return RkTextFormatParserSVG::instance()->parse(element, dpi);
}
