#pragma once

#include <QDomElement>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductPropertiesExport.h"

enum RkPageNamingStyleEnum : int {
    PageNamingUnknown = 0,
    PageNamingBook = 0x1,
    PageNamingCalendar = 0x2,
    PageNamingSingleSidedCard = 0x4,
    PageNamingBothSidedCard = 0x8,
    PageNamingMemory = 0x10,
    PageNamingCollegeBlock = 0x20,
    PageNamingPremiumPillow = 0x40,
    PageNamingSticker = 0x100,
    PageNamingAddressBook = 0x200,
    PageNamingCalendarAnnualDuplex = 0x400,
    PageNamingPlayingCards = 0x800,
    PageNamingQuartetCards = 0x2000,
    PageNamingNumberedCards = 0x4000,
    PageNamingAgenda = 0x8000,
    PageNamingSheepsheadCards = 0x10000,
    PageNamingPostcard = 0x20000,
    PageNamingArtPrint = 0x40000,
    PageNamingAdventCalendar = 0x80000,
    PageNamingMiniPrint = 0x100000,
    PageNamingNone = 0x200000,
    PageNamingDeluxeAdventCalendar = 0x400000,
    PageNamingPictureBox = 0x800000,
    PageNamingMagnet = 0x1000000,
    PageNamingAdventCalendarDoorBackprint = 0x2000000,
    PageNamingKidsBook = 0x4000000,
    PageNamingCardWithInsertedCard = 0x8000000,
    PageNamingLayingGame = 0x10000000,
    PageNamingPosterWithCutout = 0x20000000,
    PageNamingAdv41 = 0x40000000,
    PageNamingSlipcase = int(0x80000000u),
};

// How the editor names the pages of a product.
class RKPRODUCTPROPERTIES_EXPORT RkPageNamingStyle : public RkEnumWrapper<RkPageNamingStyleEnum>
{
public:
    RkPageNamingStyle(RkPageNamingStyleEnum value = PageNamingUnknown);
    explicit RkPageNamingStyle(const QString& text);

    static QString defaultAttributeName();
    static RkPageNamingStyle fromXml(const QDomElement& element);
    void toXml(QDomElement& element) const;

    void fillTable(Table* table) const override;
};
