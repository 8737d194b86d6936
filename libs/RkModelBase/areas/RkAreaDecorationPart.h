#pragma once

#include <QSet>
#include <QString>

#include "RkAreaAbility.h"
#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkAreaDecorationPartEnum : int {
    DecorationPartNone = 0,
    DecorationPartBorder = 0x1,
    DecorationPartShadow = 0x2,
    DecorationPartAlpha = 0x4,
    DecorationPartSpotColor = 0x8,
    DecorationPartCorner = 0x10,
    DecorationPartFrameBounds = 0x20,
    DecorationPartTextArt = 0x40,
    DecorationPartAll = 0x7F,
};

// The separately editable parts of an area's decoration.
class RKMODELBASE_EXPORT RkAreaDecorationPart : public RkEnumWrapper<RkAreaDecorationPartEnum>
{
public:
    RkAreaDecorationPart(RkAreaDecorationPartEnum value = DecorationPartNone);
    explicit RkAreaDecorationPart(const QString& text);
    explicit RkAreaDecorationPart(const RkAreaAbility& abilities);

    // The ability that allows this one part; none for several parts or frame bounds.
    RkAreaAbility associatedAbility() const;
    RkAreaDecorationPartEnum associatedPart(const RkAreaAbility& abilities) const;
    static QSet<RkAreaDecorationPartEnum> allDecorationParts();

    void fillTable(Table* table) const override;
};
