#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkLookUpTable.h"
#include "RkProductBaseExport.h"

// How a product is bound or what it is made of. 64 bits wide, bits 0 to 31 used.
enum RkCoverTypeEnum : qint64 {
    CoverTypeNone = 0,
    CoverTypeHardcover = 0x1,
    CoverTypeSoftcover = 0x2,
    CoverTypeCromolinen = 0x4,
    CoverTypeLeather = 0x8,
    CoverTypeBooklet = 0x10,
    CoverTypeCalendarSimplex = 0x20,
    CoverTypeCalendarDuplex = 0x40,
    CoverTypeCalendarOnePage = 0x80,
    CoverTypeCalendarAnnualDuplex = 0x100,
    CoverTypeGift = 0x200,
    CoverTypeAgenda = 0x400,
    CoverTypeAcrylGlas = 0x800,
    CoverTypeCanvas = 0x1000,
    CoverTypeAluDibond = 0x2000,
    CoverTypeHardFoam = 0x4000,
    CoverTypeDecoration = 0x8000,
    CoverTypePosterDecoration = 0x10000,
    CoverTypePosterPremium = 0x20000,
    CoverTypePosterSelfAdhesive = 0x40000,
    CoverTypePosterStandard = 0x80000,
    CoverTypePosterXXL = 0x100000,
    CoverTypeGalleryPrint = 0x200000,
    CoverTypeAdventEmpty = 0x400000,
    CoverTypeAdventChocolate = 0x800000,
    CoverTypeAdventPhoto = 0x1000000,
    CoverTypeCeramics = 0x2000000,
    CoverTypeGames = 0x4000000,
    CoverTypeOffice = 0x8000000,
    CoverTypeTextiles = 0x10000000,
    CoverTypeWood = 0x20000000,
    CoverTypeSet = 0x40000000,
    CoverTypeWireO = 0x80000000LL,
};

class RKPRODUCTBASE_EXPORT RkCoverType : public RkEnumWrapper<RkCoverTypeEnum>
{
public:
    RkCoverType(RkCoverTypeEnum value = CoverTypeNone);
    explicit RkCoverType(const QString& text);

    bool isFullCover() const;
    bool isSimplex() const;
    bool isRegularCover() const;

    static const RkLookUpTable<RkCoverTypeEnum, QString>& bindingNames();
    QString humanReadableName() const;
    // The cover type whose display name is the text; 0 for an empty text and for
    // a text that is no display name.
    static RkCoverType createFromHumanReadable(const QString& text);
    static const RkLookUpTable<RkCoverTypeEnum, QString>& bindingToolTips();
    QString toolTip() const;

    void fillTable(Table* table) const override;

private:
    static RkLookUpTable<RkCoverTypeEnum, QString> initCoverNames();
    static RkLookUpTable<RkCoverTypeEnum, QString> initTooltips();
};
