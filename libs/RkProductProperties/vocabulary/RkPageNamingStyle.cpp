#include "RkPageNamingStyle.h"

#include "RkXMLParser.h"

RkPageNamingStyle::RkPageNamingStyle(RkPageNamingStyleEnum value) : RkEnumWrapper(value) {}

RkPageNamingStyle::RkPageNamingStyle(const QString& text) : RkEnumWrapper(PageNamingUnknown)
{
    myValue = decodeCSV(text);
}

QString RkPageNamingStyle::defaultAttributeName()
{
    return QStringLiteral("pagenaming");
}

RkPageNamingStyle RkPageNamingStyle::fromXml(const QDomElement& element)
{
    return RkPageNamingStyle(
        RkPageNamingStyleEnum(RkXMLParser::intAttribute(element, defaultAttributeName(), 0)));
}

void RkPageNamingStyle::toXml(QDomElement& element) const
{
    element.setAttribute(defaultAttributeName(), QString::number(int(myValue)));
}

void RkPageNamingStyle::fillTable(Table* table) const
{
    const QList<QPair<const char*, RkPageNamingStyleEnum>> rows{
        {"none", PageNamingNone},
        {"book", PageNamingBook},
        {"calendar", PageNamingCalendar},
        {"single_sided_card", PageNamingSingleSidedCard},
        {"both_sided_card", PageNamingBothSidedCard},
        {"memory", PageNamingMemory},
        {"college_block", PageNamingCollegeBlock},
        {"sticker", PageNamingSticker},
        {"addressbook", PageNamingAddressBook},
        {"premium-pillow", PageNamingPremiumPillow},
        {"calendar_annual_duplex", PageNamingCalendarAnnualDuplex},
        {"playing_cards", PageNamingPlayingCards},
        {"quartet_cards", PageNamingQuartetCards},
        {"sheepshead_cards", PageNamingSheepsheadCards},
        {"numbered_cards", PageNamingNumberedCards},
        {"agenda", PageNamingAgenda},
        {"postcard", PageNamingPostcard},
        {"art_print", PageNamingArtPrint},
        {"adventcalendar", PageNamingAdventCalendar},
        {"deluxeadventcalendar", PageNamingDeluxeAdventCalendar},
        {"mini_print", PageNamingMiniPrint},
        {"picture_box", PageNamingPictureBox},
        {"magnet", PageNamingMagnet},
        {"adventcalendar_door_backprint", PageNamingAdventCalendarDoorBackprint},
        {"kids_book", PageNamingKidsBook},
        {"card_with_inserted_card", PageNamingCardWithInsertedCard},
        {"laying_game", PageNamingLayingGame},
        {"poster_with_cutout", PageNamingPosterWithCutout},
        {"adv41", PageNamingAdv41},
        {"slipcase", PageNamingSlipcase},
    };
    for (const auto& row : rows)
        table->insert(QString::fromLatin1(row.first), row.second);
    table->myDefaultKeyword = QStringLiteral("UNKOWN");
    table->myDefaultEnum = PageNamingUnknown;
}
