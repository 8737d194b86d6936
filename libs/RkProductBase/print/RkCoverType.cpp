#include "RkCoverType.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("RkBinding", text);
}
} // namespace

RkCoverType::RkCoverType(RkCoverTypeEnum value) : RkEnumWrapper(value) {}

RkCoverType::RkCoverType(const QString& text) : RkEnumWrapper(CoverTypeNone)
{
    myValue = decodeCSV(text);
}

bool RkCoverType::isFullCover() const
{
    return (qint64(myValue) & 0x13) != 0;
}

bool RkCoverType::isSimplex() const
{
    return (qint64(myValue) & 0x7A0) != 0;
}

bool RkCoverType::isRegularCover() const
{
    if (!isValid())
        return false;
    return myValue != CoverTypeWireO;
}

RkLookUpTable<RkCoverTypeEnum, QString> RkCoverType::initCoverNames()
{
    RkLookUpTable<RkCoverTypeEnum, QString> table({}, tr("unbekannter Bindungstyp"), CoverTypeNone);
    table.insert(CoverTypeHardcover, tr("Hardcover"));
    table.insert(CoverTypeSoftcover, tr("Softcover"));
    table.insert(CoverTypeCromolinen, tr("Leinen"));
    table.insert(CoverTypeLeather, tr("Leder"));
    table.insert(CoverTypeBooklet, tr("Heft"));
    table.insert(CoverTypeCalendarSimplex, tr("Kalender einseitig"));
    table.insert(CoverTypeCalendarDuplex, tr("Kalender doppelseitig"));
    table.insert(CoverTypeCalendarOnePage, tr("1-Seiten-Kalender"));
    table.insert(CoverTypeCalendarAnnualDuplex, tr("2-Seiten-Jahresplaner"));
    table.insert(CoverTypeWireO, tr("Kunststoff-Spiralbindung"));
    for (RkCoverTypeEnum value :
         {CoverTypeGift, CoverTypeAgenda, CoverTypeAcrylGlas, CoverTypeCanvas, CoverTypeAluDibond, CoverTypeHardFoam,
          CoverTypeDecoration, CoverTypePosterDecoration, CoverTypePosterPremium, CoverTypePosterSelfAdhesive,
          CoverTypePosterStandard, CoverTypePosterXXL, CoverTypeGalleryPrint, CoverTypeAdventEmpty,
          CoverTypeAdventChocolate, CoverTypeAdventPhoto, CoverTypeGames, CoverTypeOffice, CoverTypeTextiles,
          CoverTypeWood, CoverTypeSet})
        table.insert(value, tr(""));
    return table;
}

const RkLookUpTable<RkCoverTypeEnum, QString>& RkCoverType::bindingNames()
{
    static const RkLookUpTable<RkCoverTypeEnum, QString> theNames = initCoverNames();
    return theNames;
}

QString RkCoverType::humanReadableName() const
{
    return bindingNames().lookUp(myValue);
}

RkCoverType RkCoverType::createFromHumanReadable(const QString& text)
{
    // Many gift-like kinds share the empty display name; an empty text must not
    // pick one of them.
    if (text.isEmpty())
        return RkCoverType(CoverTypeNone);
    const QByteArray source = text.toUtf8();
    const QString translated = tr(source.constData());
    const auto& map = bindingNames().map();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        if (it.value() == translated)
            return RkCoverType(it.key());
    return RkCoverType(CoverTypeNone);
}

RkLookUpTable<RkCoverTypeEnum, QString> RkCoverType::initTooltips()
{
    RkLookUpTable<RkCoverTypeEnum, QString> table({}, tr("unbekannter Bindungstyp"), CoverTypeNone);
    table.insert(CoverTypeSoftcover, tr("Individuell gestaltbarer elastischer Einband mit Klebebindung.\n"
                                        "Das Cover ist vollständig gestaltbar."));
    table.insert(CoverTypeHardcover, tr("Stabiler und individuell gestaltbarer Festeinband mit Klebebindung.\n"
                                        "Das Cover ist vollständig gestaltbar."));
    table.insert(CoverTypeCalendarSimplex,
                 tr("Einseitig bedruckte Kalender eignen sich besonders zum Aufhängen,\n"
                    "da die leere Seite zur Wand zeigt, und daher nicht gesehen werden kann."));
    table.insert(CoverTypeCalendarDuplex,
                 tr("Doppelseitig bedruckte Kalender eignen sich besonders zum auf-den-Tisch-Legen."));
    table.insert(CoverTypeCalendarOnePage,
                 tr("Ein großformatiger Einseitig bedruckter Jahreskalender gibt übersicht über das gesamte "
                    "Kalenderjahr.\nAlles auf einen Blick."));
    table.insert(CoverTypeCalendarAnnualDuplex,
                 tr("Ein großformatiger Beidseitig bedruckter Jahreskalender gibt übersicht über das gesamte "
                    "Kalenderjahr.\nAlles auf einen Blick."));
    const QString refined = tr("Das Cover kann nur mit veredelten Elementen gestaltet werden.");
    table.insert(CoverTypeCromolinen,
                 tr("%1\n%2").arg(tr("Der hochwertige Leinen-Einband ist in verschiedenen Farben erhältlich."),
                                  refined));
    table.insert(CoverTypeLeather,
                 tr("%1\n%2").arg(tr("Der hochwertige Leder-Einband ist in verschiedenen Farben erhältlich."),
                                  refined));
    table.insert(CoverTypeBooklet, tr("Individuell gestaltbarer flexibler Einband mit Rückstichbindung."));
    return table;
}

const RkLookUpTable<RkCoverTypeEnum, QString>& RkCoverType::bindingToolTips()
{
    static const RkLookUpTable<RkCoverTypeEnum, QString> theToolTips = initTooltips();
    return theToolTips;
}

QString RkCoverType::toolTip() const
{
    return bindingToolTips().lookUp(myValue);
}

void RkCoverType::fillTable(Table* table) const
{
    const QList<QPair<const char*, RkCoverTypeEnum>> rows{
        {"HARDCOVER", CoverTypeHardcover},
        {"HARD", CoverTypeHardcover},
        {"SOFTCOVER", CoverTypeSoftcover},
        {"SOFT", CoverTypeSoftcover},
        {"CALENDAR_SIMPLEX", CoverTypeCalendarSimplex},
        {"wall_calendar", CoverTypeCalendarSimplex},
        {"CALENDAR_DUPLEX", CoverTypeCalendarDuplex},
        {"table_calendar", CoverTypeCalendarDuplex},
        {"CALENDAR_ONE_PAGE", CoverTypeCalendarOnePage},
        {"CALENDAR_ANNUAL_SIMPLEX", CoverTypeCalendarOnePage},
        {"CALENDAR_ANNUAL_DUPLEX", CoverTypeCalendarAnnualDuplex},
        {"GIFT", CoverTypeGift},
        {"BOOKLET", CoverTypeBooklet},
        {"tacked", CoverTypeBooklet},
        {"CROMOLINEN", CoverTypeCromolinen},
        {"CROMO", CoverTypeCromolinen},
        {"LEATHER", CoverTypeLeather},
        {"AGENDA", CoverTypeAgenda},
        {"acryl_glas", CoverTypeAcrylGlas},
        {"canvas", CoverTypeCanvas},
        {"alu_dibond", CoverTypeAluDibond},
        {"hard_foam", CoverTypeHardFoam},
        {"decoration", CoverTypeDecoration},
        {"gallery_print", CoverTypeGalleryPrint},
        {"calender_advent_empty", CoverTypeAdventEmpty},
        {"calender_advent_chocolate", CoverTypeAdventChocolate},
        {"calender_advent_photo", CoverTypeAdventPhoto},
        {"ceramics", CoverTypeCeramics},
        {"games", CoverTypeGames},
        {"office", CoverTypeOffice},
        {"poster_decoration", CoverTypePosterDecoration},
        {"poster_premium", CoverTypePosterPremium},
        {"poster_self_adhesive", CoverTypePosterSelfAdhesive},
        {"poster_standard", CoverTypePosterStandard},
        {"poster_xxl", CoverTypePosterXXL},
        {"textiles", CoverTypeTextiles},
        {"wood", CoverTypeWood},
        {"set", CoverTypeSet},
        {"wire-o", CoverTypeWireO},
    };
    for (const auto& row : rows)
        table->insert(QString::fromLatin1(row.first), row.second);
    table->myDefaultEnum = CoverTypeNone;
}
