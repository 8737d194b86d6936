#pragma once

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

// The fields of a text format that a change sets, one bit each.
enum RkTextFormatMaskEnum : int {
    TEXT_FORMAT_CHANGE_NONE = 0x0,
    TEXT_FORMAT_CHANGE_FONT_FAMILY = 0x1,
    TEXT_FORMAT_CHANGE_FONT_POINT_SIZE = 0x2,
    TEXT_FORMAT_CHANGE_FOREGROUND_COLOR = 0x4,
    TEXT_FORMAT_CHANGE_BACKGROUND_COLOR = 0x8,
    TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT = 0x10,
    TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT = 0x800,
    TEXT_FORMAT_CHANGE_BOLD = 0x20,
    TEXT_FORMAT_CHANGE_ITALIC = 0x40,
    TEXT_FORMAT_CHANGE_UNDERLINE = 0x80,
    TEXT_FORMAT_CHANGE_INDENT = 0x10100,
    TEXT_FORMAT_CHANGE_H_INDENT = 0x100,
    TEXT_FORMAT_CHANGE_V_INDENT = 0x10000,
    TEXT_FORMAT_CHANGE_OUTLINE_COLOR = 0x200,
    TEXT_FORMAT_CHANGE_OUTLINE_WIDTH = 0x400,
    TEXT_FORMAT_CHANGE_OUTLINE = 0x600,
    TEXT_FORMAT_CHANGE_FONT = 0x3,
    TEXT_FORMAT_CHANGE_COLORS = 0xC,
    TEXT_FORMAT_CHANGE_HIGHLIGHT = 0xE0,
    TEXT_FORMAT_CHANGE_LINE_HEIGHT = 0x20000,
    TEXT_FORMAT_CHANGE_ALL_EXCEPT_FONT_SIZE = 0x70FFD,
    TEXT_FORMAT_CHANGE_ALL = 0x70FFF,
    TEXT_FORMAT_CHANGE_HEADLINE = 0x815,
    TEXT_FORMAT_CHANGE_LETTER_SPACING = 0x40000,
    TEXT_FORMAT_CHANGE_HYPHENATION = 0x80000,
    TEXT_FORMAT_APPLY_SPOTCOLOR = 0x8000,
};

class RKMODELBASE_EXPORT RkTextFormatMask : public RkEnumWrapper<RkTextFormatMaskEnum>
{
public:
    RkTextFormatMask(RkTextFormatMaskEnum value = TEXT_FORMAT_CHANGE_NONE) : RkEnumWrapper(value) {}
    RkTextFormatMask(int bits) : RkEnumWrapper(RkTextFormatMaskEnum(bits)) {}
    explicit RkTextFormatMask(const QString& text);

    bool has(int bits) const { return (int(value()) & bits) != 0; }
    void fillTable(Table* table) const override;
};
