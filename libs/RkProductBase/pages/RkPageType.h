#pragma once

#include <QList>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductBaseExport.h"
#include "RkSpotColor.h"

// The kinds of pages; single bits, some combinations have keys of their own.
enum RkPageTypeEnum : int {
    PageTypeNone = 0,
    PageTypeSpine = 1,
    PageTypeCardFront = 2,
    PageTypeCardBack = 4,
    PageTypeNormalPage = 8,
    PageTypeEmptyPage = 16,
    PageTypeFullCover = 32,
    PageTypeCalendarCoverFront = 64,
    PageTypeCalendarCoverBack = 128,
    PageTypeCromolinen = 256,
    PageTypeLeather = 512,
    PageTypeAdvDoorBack = 1024,
    PageTypeNormalPages = 2048,
    PageTypeDuplexCard = 4096,
    PageTypeFoldedDuplexCard = 8192,
    PageTypeArtPrints = 16384,
    PageTypeAdvWithDoorBackPrint = 32768,
    PageTypeSlipcaseSpine = 65536,
    PageTypeSlipcaseEmptySpine = 131072,
    PageTypeSlipcaseFrontCover = 262144,
    PageTypeSlipcaseBackCover = 524288,
    PageTypeSlipcaseSequence = 1048576,
    PageTypePanoramaBase = 2097152,
    PageTypePanoramaWing = 4194304,
    PageTypeNormalCardFront = 10,
    PageTypeNormalCardBack = 12,
    PageTypePc57InsertedFoto = 40,
    PageTypeNormalAdvDoorBack = 1032,
    PageTypeSlipcaseCover = 786432,
    PageTypeSlipcasePages = 983040,
    PageTypeCover = 984033,
    PageTypeAll = 984057,
    PageTypePanoBasePage = 2097160,
    PageTypePanoWingPage = 4194312,
    PageTypePanoramaPages = 6291456,
};

// The kind of a page (content page, cover, spine, card side, slipcase part ...)
// or a set of kinds.
class RKPRODUCTBASE_EXPORT RkPageType : public RkEnumWrapper<RkPageTypeEnum>
{
public:
    RkPageType(RkPageTypeEnum value = PageTypeNone);
    explicit RkPageType(const QString& text);

    void expandToKeyword(const QString& text);
    bool isValid() const override;

    // 0: left out of production, 1: always rendered, 2: decided by the page.
    int productionRenderingRule() const;
    // The fixed page number in the order, -1 for none.
    int explicitOrderPageNumber() const;
    int acceptTemplateRule() const;
    int acceptFotoRule() const;
    bool isSpotColorAllowed(const QList<RkSpotColor>& spotColors) const;

    void fillTable(Table* table) const override;
};
