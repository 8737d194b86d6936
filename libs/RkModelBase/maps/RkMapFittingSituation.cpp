#include "RkMapFittingSituation.h"

#include <QCoreApplication>
#include <QImage>

#include "RkExclusiveChoiceDialog.h"

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("RkMapFittingSituation", text);
}

const char* const routeOutside = "Ihre Route liegt außerhalb der Kartendarstellung. Was möchten Sie tun? ";
} // namespace

RkMapFittingSituation::RkMapFittingSituation(RkMapFittingSituationEnum value) : RkEnumWrapper(value) {}

QString RkMapFittingSituation::createWindowTitle() const
{
    switch (myValue) {
    case MapFittingSituationNone:
        return QStringLiteral("???");
    case MapFittingSituationMarkersOutside:
        return tr("Nicht alle der gewünschten Markierungen liegen auf der Karte");
    case MapFittingSituationRouteOutside:
        return tr(routeOutside);
    default:
        return QString();
    }
}

QString RkMapFittingSituation::createHeadline() const
{
    switch (myValue) {
    case MapFittingSituationNone:
        return QStringLiteral("???");
    case MapFittingSituationMarkersOutside:
        return tr("Einige der gewünschten Markierungen liegen außerhalb des sichtbaren Kartenausschnitts.");
    case MapFittingSituationRouteOutside:
        return tr(routeOutside);
    default:
        return QString();
    }
}

QString RkMapFittingSituation::createHeadlineSub() const
{
    switch (myValue) {
    case MapFittingSituationNone:
        return QStringLiteral("???");
    case MapFittingSituationRouteOutside:
        return tr("Die aktuelle Karte zeigt nicht die kompletten GPX-Tracks. Was möchten Sie tun?");
    default:
        return QString();
    }
}

RkExclusiveChoiceDialog* RkMapFittingSituation::createDialog() const
{
    auto* dialog = new RkExclusiveChoiceDialog(createWindowTitle(), createHeadline(), createHeadlineSub(), Cancelable,
                                               QString(), QImage(), nullptr);
    for (RkMapFittingChoiceEnum choice : {MapFittingRelocate, MapFittingExpand, MapFittingNoChange})
        RkMapFittingChoice(choice).createChoice(dialog, *this);
    return dialog;
}

RkMapFittingChoice RkMapFittingSituation::askTheUser() const
{
    RkExclusiveChoiceDialog* dialog = createDialog();
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const RkMapFittingChoice choice =
        accepted ? RkMapFittingChoice(RkMapFittingChoiceEnum(dialog->result().value())) : MapFittingActionCancelled;
    delete dialog;
    return choice;
}
