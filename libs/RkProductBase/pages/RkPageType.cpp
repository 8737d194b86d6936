#include "RkPageType.h"

RkPageType::RkPageType(RkPageTypeEnum value) : RkEnumWrapper(value) {}

RkPageType::RkPageType(const QString& text) : RkEnumWrapper(PageTypeNone)
{
    myValue = decodeCSV(text);
}

void RkPageType::expandToKeyword(const QString& text)
{
    *this |= RkPageType(text).value();
}

bool RkPageType::isValid() const
{
    return int(myValue) != 0;
}

int RkPageType::productionRenderingRule() const
{
    switch (int(myValue)) {
    case PageTypeEmptyPage:
    case PageTypeCalendarCoverBack:
    case PageTypeSlipcaseEmptySpine:
        return 0;
    case PageTypeNormalPage:
    case PageTypeNormalCardFront:
    case PageTypeNormalCardBack:
    case PageTypeCalendarCoverFront:
    case PageTypeSlipcaseSpine:
    case PageTypeSlipcaseFrontCover:
    case PageTypeSlipcaseBackCover:
    case PageTypePanoBasePage:
    case PageTypePanoWingPage:
        return 1;
    default:
        return 2;
    }
}

int RkPageType::explicitOrderPageNumber() const
{
    switch (int(myValue)) {
    case PageTypeSlipcaseSpine:
    case PageTypeSlipcaseFrontCover:
        return 2;
    case PageTypeCalendarCoverFront:
    case PageTypeCalendarCoverBack:
    case PageTypeSlipcaseBackCover:
        return 1;
    default:
        return (int(myValue) & 0x321) != 0 ? 0 : -1;
    }
}

int RkPageType::acceptTemplateRule() const
{
    switch (int(myValue)) {
    case PageTypeNone:
    case PageTypeEmptyPage:
    case PageTypeCalendarCoverBack:
        return 0;
    case PageTypeNormalPage:
    case PageTypeNormalCardFront:
    case PageTypeNormalCardBack:
    case PageTypeCalendarCoverFront:
    case PageTypePanoBasePage:
    case PageTypePanoWingPage:
        return 3;
    default:
        return 7;
    }
}

int RkPageType::acceptFotoRule() const
{
    switch (int(myValue)) {
    case PageTypeEmptyPage:
    case PageTypeCalendarCoverBack:
    case PageTypeCromolinen:
    case PageTypeLeather:
        return 0;
    default:
        return 3;
    }
}

bool RkPageType::isSpotColorAllowed(const QList<RkSpotColor>& spotColors) const
{
    const auto contains = [&spotColors](RkSpotColorEnum value) {
        for (const RkSpotColor& color : spotColors)
            if (color.value() == value)
                return true;
        return false;
    };
    if ((int(myValue) & (PageTypeLeather | PageTypeCromolinen)) != 0) {
        if (contains(SpotColorDigitalEmbossing))
            return false;
        return !contains(SpotColorSilverInk);
    }
    if (contains(SpotColorSilverInk))
        return true;
    return (int(myValue) & (PageTypeFullCover | PageTypeCardFront)) != 0;
}

void RkPageType::fillTable(Table* table) const
{
    const QList<QPair<const char*, RkPageTypeEnum>> rows{
        {"fullcover", PageTypeFullCover},
        {"cover", PageTypeCover},
        {"spine", PageTypeSpine},
        {"emptypage", PageTypeEmptyPage},
        {"empty", PageTypeEmptyPage},
        {"normalpage", PageTypeNormalPage},
        {"normal", PageTypeNormalPage},
        {"content", PageTypeNormalPage},
        {"cardback", PageTypeCardBack},
        {"cardfront", PageTypeCardFront},
        {"normalcardback", PageTypeNormalCardBack},
        {"normalcardfront", PageTypeNormalCardFront},
        {"normaladvdoorback", PageTypeNormalAdvDoorBack},
        {"advdoorback", PageTypeAdvDoorBack},
        {"duplexcard", PageTypeDuplexCard},
        {"foldedduplexcard", PageTypeFoldedDuplexCard},
        {"artprints", PageTypeArtPrints},
        {"advwithdoorbackprint", PageTypeAdvWithDoorBackPrint},
        {"leather", PageTypeLeather},
        {"cromolinen", PageTypeCromolinen},
        {"calendarcoverback", PageTypeCalendarCoverBack},
        {"calendarcoverfront", PageTypeCalendarCoverFront},
        {"calendercoverfront", PageTypeCalendarCoverFront},
        {"normalpages", PageTypeNormalPages},
        {"all", PageTypeAll},
        {"slipcasefrontcover", PageTypeSlipcaseFrontCover},
        {"slipcasebackcover", PageTypeSlipcaseBackCover},
        {"slipcasespine", PageTypeSlipcaseSpine},
        {"slipcaseemptyspine", PageTypeSlipcaseEmptySpine},
        {"slipcasesequence", PageTypeSlipcaseSequence},
        {"slipcasecover", PageTypeSlipcaseCover},
        {"slipcasepages", PageTypeSlipcasePages},
        {"pc57insertedfoto", PageTypePc57InsertedFoto},
        {"panobasepage", PageTypePanoBasePage},
        {"panowingpage", PageTypePanoWingPage},
        {"panorama_base", PageTypePanoramaBase},
        {"panorama_wing", PageTypePanoramaWing},
        {"PanoramaPages", PageTypePanoramaPages},
    };
    for (const auto& row : rows)
        table->insert(QString::fromLatin1(row.first), row.second);
    table->myDefaultEnum = PageTypeNone;
}
