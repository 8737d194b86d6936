#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkAreaTypeEnum : int {
    AreaTypeNone = 0,
    AreaTypeNull = 0x1,
    AreaTypeImage = 0x2,
    AreaTypeImageBackground = 0x4,
    AreaTypeLocrMap = 0x8,
    AreaTypeLocrMapBackground = 0x10,
    AreaTypeText = 0x20,
    AreaTypeCalendarium = 0x40,
    AreaTypeClipart = 0x100,
    AreaTypeSpineLogo = 0x200,
    AreaTypeSvg = 0x400,
    AreaTypeBackground = 0x800,
    AreaTypeQrCode = 0x1000,
    AreaTypeSpineText = 0x2000,
    AreaTypeOsm = 0x4000,
    AreaTypeSmartLayout = 0x8000,
    AreaTypeVeboBackground = 0x10000,
    // Groups.
    AreaTypeAbstractImage = 0x6,
    AreaTypeUsable = 0xD566,
    AreaTypeAllAreaTypes = 0x1FF67,
    AreaTypeAbstractText = 0x2460,
    AreaTypeContent = 0x4022,
    // Stacking groups.
    AreaTypeZGroupNormal = 0x4502,
    AreaTypeZGroupSampleEdit = 0x4522,
};

// The kind of a page element, or a set of kinds used as a filter.
class RKMODELBASE_EXPORT RkAreaType : public RkEnumWrapper<RkAreaTypeEnum>
{
public:
    RkAreaType(RkAreaTypeEnum value = AreaTypeNone);
    explicit RkAreaType(const QString& text);

    QString whatIsABlitzer() const;
    QString blitzerIntro() const;
    QString blitzerHint() const;
    QString blitzerRemembering() const;

    // The kinds that share a layer with this one when a new area is stacked.
    RkAreaType expandedToZPositionGroup() const;
    int zPositionMinimum() const;

    void fillTable(Table* table) const override;
};
