#pragma once

#include "RkAlignment.h"
#include "RkTextFormat.h"

// A target text format with the set of its fields that count: applying the
// change makes exactly those fields of another format equal to the target's.
class RKMODELBASE_EXPORT RkTextFormatChange
{
public:
    RkTextFormatChange() = default;
    RkTextFormatChange(const RkTextFormat& targetFormat, const RkTextFormatMask& relevantFields);
    virtual ~RkTextFormatChange() = default;
    RkTextFormatChange(const RkTextFormatChange&) = default;
    RkTextFormatChange& operator=(const RkTextFormatChange&) = default;

    RkTextFormat targetFormat() const { return myTargetFormat; }
    RkTextFormatMask relevantFields() const { return myRelevantFields; }

    static RkTextFormatChange createFontFamilyChange(const QString& family);
    static RkTextFormatChange createFontSizeChange(int size);
    static RkTextFormatChange createBoldnessChange(bool bold);
    static RkTextFormatChange createItalicnessChange(bool italic);
    static RkTextFormatChange createFontColorChange(const QColor& color);
    static RkTextFormatChange createBackgroundColorChange(const QColor& color);
    static RkTextFormatChange createHPaddingChange(const RkDistance& padding);
    static RkTextFormatChange createVPaddingChange(const RkDistance& padding);
    static RkTextFormatChange createHAlignmentChange(const RkAlignment& alignment);
    static RkTextFormatChange createVAlignmentChange(const RkAlignment& alignment);
    static RkTextFormatChange createOutlineChange(const RkOutlineConfig& outline);
    static RkTextFormatChange createHyphenationEnabledChange(bool enabled);
    static RkTextFormatChange createLetterSpacingChange(const RkDistance& spacing);
    static RkTextFormatChange createLineHeightChange(int lineHeight);

    RkTextFormatChange toGray() const;
    bool isCentered() const;
    bool wouldChangeFields(const RkTextFormatMask& fields) const;
    bool wouldChangeFormat(const RkTextFormat& format) const;
    QTextCharFormat textCharFormat() const { return myTargetFormat.textCharFormat(myRelevantFields); }
    QTextBlockFormat blockFormat() const { return myTargetFormat.blockFormat(myRelevantFields); }
    void scale(double factor) { myTargetFormat.scale(factor); }
    void merge(const RkTextFormatChange& other);
    RkTextFormatChange merged(const RkTextFormatChange& other) const;

    bool operator==(const RkTextFormatChange& other) const;
    bool operator!=(const RkTextFormatChange& other) const { return !(*this == other); }

    static RkTextFormatChange fromLayoutsXML(const QDomElement& element);
    static void toLayoutsXML(const RkTextFormatChange& change, QDomElement& element);
    void toLayoutsXML(QDomElement& element) const { toLayoutsXML(*this, element); }
    static RkTextFormatChange fromSVG(const QDomElement& element, double dpi);

private:
    RkTextFormat myTargetFormat;
    RkTextFormatMask myRelevantFields;
};
