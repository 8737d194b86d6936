#include "RkAreaType.h"

#include <QCoreApplication>
#include <QDebug>

#include "RkBasisSettings.h"

RkAreaType::RkAreaType(RkAreaTypeEnum value) : RkEnumWrapper(value) {}

RkAreaType::RkAreaType(const QString& text) : RkEnumWrapper(AreaTypeNone)
{
    myValue = decodeCSV(text);
}

void RkAreaType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("nullarea"), AreaTypeNull);
    table->insert(QStringLiteral("imagearea"), AreaTypeImage);
    table->insert(QStringLiteral("clipartarea"), AreaTypeClipart);
    table->insert(QStringLiteral("spinelogoarea"), AreaTypeSpineLogo);
    table->insert(QStringLiteral("spinetextarea"), AreaTypeSpineText);
    table->insert(QStringLiteral("textarea"), AreaTypeText);
    table->insert(QStringLiteral("freetextarea"), AreaTypeText);
    table->insert(QStringLiteral("calendariumarea"), AreaTypeCalendarium);
    table->insert(QStringLiteral("calendararea"), AreaTypeCalendarium);
    table->insert(QStringLiteral("imagebackgroundarea"), AreaTypeImageBackground);
    table->insert(QStringLiteral("backgroundarea"), AreaTypeBackground);
    table->insert(QStringLiteral("usablearea"), AreaTypeUsable);
    table->insert(QStringLiteral("unusablearea"), AreaTypeUsable);
    table->insert(QStringLiteral("allareatypes"), AreaTypeAllAreaTypes);
    table->insert(QStringLiteral("abstracttextarea"), AreaTypeAbstractText);
    table->insert(QStringLiteral("contentareas"), AreaTypeContent);
    table->insert(QStringLiteral("abstractimagearea"), AreaTypeAbstractImage);
    table->insert(QStringLiteral("svgarea"), AreaTypeSvg);
    table->insert(QStringLiteral("locrmaparea"), AreaTypeLocrMap);
    table->insert(QStringLiteral("locrmapbackgroundarea"), AreaTypeLocrMapBackground);
    table->insert(QStringLiteral("osm"), AreaTypeOsm);
    table->insert(QStringLiteral("qrcodearea"), AreaTypeQrCode);
    table->insert(QStringLiteral("smartlayoutarea"), AreaTypeSmartLayout);
    table->insert(QStringLiteral("vebobackgroundarea"), AreaTypeVeboBackground);
}

QString RkAreaType::whatIsABlitzer() const
{
    return QCoreApplication::translate("RkAreaType",
                                       "Produktionsbedingt können sonst ungewollte Ränder  (\"Blitzer\") entstehen.");
}

QString RkAreaType::blitzerIntro() const
{
    switch (myValue) {
    case AreaTypeImage:
        return QCoreApplication::translate("RkAreaType",
                                           "Geringer Abstand zum Rand kann ein darunter liegendes Objekt ungewollt an "
                                           "diesen <br>Stellen \"aufblitzen\" lassen.");
    case AreaTypeText:
    case AreaTypeSpineText:
        return QCoreApplication::translate(
            "RkAreaType", "Der Text könnte durch die Produktion angeschnitten werden, weil er zu nah am Rand liegt.");
    case AreaTypeCalendarium:
        return QCoreApplication::translate("RkAreaType",
                                           "Das Kalendarium könnte durch die Produktion angeschnitten werden, weil es "
                                           "zu nah am Rand liegt  ('Blitzer').");
    case AreaTypeClipart:
        return QCoreApplication::translate("RkAreaType", "Bitte schieben Sie das Clipart nicht so nah an den Rand. ")
            + whatIsABlitzer();
    case AreaTypeOsm:
        return QCoreApplication::translate("RkAreaType",
                                           "Die Landkarte könnte durch die Produktion angeschnitten werden, weil sie "
                                           "zu nah am Rand liegt. ")
            + whatIsABlitzer();
    default:
        return QCoreApplication::translate("RkAreaType", "Bitte schieben Sie den Bereich nicht so nah an den Rand. ")
            + whatIsABlitzer();
    }
}

QString RkAreaType::blitzerHint() const
{
    switch (myValue) {
    case AreaTypeImage:
        return QCoreApplication::translate("RkAreaType",
                                           "Das Foto sollte einige Millimeter über den Rand der Seite hinaus verschoben werden.");
    case AreaTypeText:
    case AreaTypeSpineText:
        return QCoreApplication::translate(
            "RkAreaType", "Text etwas weiter nach innen legen, so dass auf jeden Fall nichts abgeschnitten wird.");
    case AreaTypeCalendarium:
        return QCoreApplication::translate(
            "RkAreaType", "Das Kalendarium etwas weiter nach innen legen, so dass auf jeden Fall nichts abgeschnitten wird.");
    default:
        return QCoreApplication::translate("RkAreaType", "Bitte automatisch leicht verschieben, um Blitzer zu vermeiden.");
    }
}

QString RkAreaType::blitzerRemembering() const
{
    switch (myValue) {
    case AreaTypeImage:
    case AreaTypeClipart:
        return QCoreApplication::translate("RkAreaType", "Alle weiteren Fotos und Cliparts genauso behandeln.");
    case AreaTypeText:
    case AreaTypeSpineText:
        return QCoreApplication::translate("RkAreaType", "Alle weiteren Texte genauso behandeln.");
    case AreaTypeCalendarium:
        return QCoreApplication::translate("RkAreaType", "Alle weiteren Kalendarien genauso behandeln.");
    case AreaTypeOsm:
        return QCoreApplication::translate("RkAreaType", "Alle weiteren Landkarten genauso behandeln.");
    default:
        return QCoreApplication::translate("RkAreaType", "Alle weiteren Bereiche genauso behandeln.");
    }
}

RkAreaType RkAreaType::expandedToZPositionGroup() const
{
    const bool sampleEdit = RkBasisSettings::instance()->runsInSampleEditMode();
    switch (myValue) {
    case AreaTypeNull:
    case AreaTypeImage:
    case AreaTypeClipart:
    case AreaTypeSvg:
    case AreaTypeOsm:
        return sampleEdit ? AreaTypeZGroupSampleEdit : AreaTypeZGroupNormal;
    case AreaTypeText:
        return sampleEdit ? AreaTypeZGroupSampleEdit : AreaTypeText;
    default:
        return myValue;
    }
}

int RkAreaType::zPositionMinimum() const
{
    switch (expandedToZPositionGroup().value()) {
    case AreaTypeImageBackground:
        return 0;
    case AreaTypeSmartLayout:
        return 95;
    case AreaTypeVeboBackground:
        return 5;
    case AreaTypeZGroupNormal:
        return 100;
    case AreaTypeCalendarium:
        return 800;
    case AreaTypeSpineLogo:
        return 6999;
    case AreaTypeText:
    case AreaTypeSpineText:
        return 7000;
    case AreaTypeQrCode:
        return 10000;
    default:
        qWarning().noquote() << QStringLiteral("requested for ") + encodeCSV();
        return 1;
    }
}
