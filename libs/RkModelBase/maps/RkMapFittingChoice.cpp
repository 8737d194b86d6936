#include "RkMapFittingChoice.h"

#include <QCoreApplication>

#include "RkExclusiveChoiceDialog.h"
#include "RkMapFittingSituation.h"

namespace {
QString tr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("RkMapFittingChoice", text, disambiguation);
}
} // namespace

RkMapFittingChoice::RkMapFittingChoice(RkMapFittingChoiceEnum value) : RkEnumWrapper(value) {}

RkMapFittingChoice::RkMapFittingChoice(const QString& text) : RkEnumWrapper(MapFittingNoChange)
{
    // No text is "no change"; a text that names nothing known cancels.
    myValue = text.trimmed().isEmpty() ? MapFittingNoChange : decodeCSV(text);
}

void RkMapFittingChoice::fillTable(Table* table) const
{
    table->insert(QStringLiteral("NoChange"), MapFittingNoChange);
    table->insert(QStringLiteral("Expand"), MapFittingExpand);
    table->insert(QStringLiteral("Relocate"), MapFittingRelocate);
    table->insert(QStringLiteral("ActionCancelled"), MapFittingActionCancelled);
    table->myDefaultEnum = MapFittingActionCancelled;
}

QString RkMapFittingChoice::createDescription(const RkMapFittingSituation& situation) const
{
    switch (myValue) {
    case MapFittingNoChange:
        return situation.matches(MapFittingSituationRouteOutside) ? tr("Karte beibehalten", "CMDLNKTITLE")
                                                                  : tr("Nur passende Markierungen anlegen", "CMDLNKTITLE");
    case MapFittingExpand:
        return tr("Karte erweitern", "CMDLNKTITLE");
    case MapFittingRelocate:
        return tr("Karte anpassen", "CMDLNKTITLE");
    case MapFittingActionCancelled:
        return tr("Abbrechen");
    default:
        return QString();
    }
}

QString RkMapFittingChoice::createDescriptionDetails(const RkMapFittingSituation& situation) const
{
    switch (myValue) {
    case MapFittingNoChange:
        return situation.matches(MapFittingSituationRouteOutside)
            ? tr("Die Karte bleibt, wie sie ist. Die hinzugefügte Route ist dann möglicherweise nur teilweise oder gar "
                 "nicht sichtbar.",
                 "CMDLINKTEXT")
            : tr("Nur Markierungen, die auch im aktuellen Kartenausschnitt liegen, werden angelegt.", "CMDLINKTEXT");
    case MapFittingExpand:
        return tr("Der vorhandene Kartenausschnitt wird erweitert, um die neuen Markierungen einfügen zu können.",
                  "CMDLNKTITLE");
    case MapFittingRelocate:
        return tr("Es wird eine genau passende Karte für alle Markierungen erstellt.", "CMDLNKTITLE");
    case MapFittingActionCancelled:
        return tr("Diese Aktion abbrechen.");
    default:
        return QString();
    }
}

void RkMapFittingChoice::createChoice(RkExclusiveChoiceDialog* dialog, const RkMapFittingSituation& situation) const
{
    const QString key = encode();
    const QString details = createDescriptionDetails(situation);
    const QString title = createDescription(situation);
    dialog->addPossibility(title, details, int(myValue), key);
}
