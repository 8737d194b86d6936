#include "RkAutoDecorationConfig.h"

#include <QCoreApplication>
#include <QRadioButton>

RkAutoDecorationConfig::RkAutoDecorationConfig(RkAutoDecorationConfigEnum value) : RkEnumWrapper(value) {}

RkAutoDecorationConfig::RkAutoDecorationConfig(const QString& text) : RkEnumWrapper(AutoDecorationStyle)
{
    // No text names no choice; a text that names nothing known means "style".
    myValue = text.trimmed().isEmpty() ? AutoDecorationNone : decodeCSV(text);
}

void RkAutoDecorationConfig::fillTable(Table* table) const
{
    table->insert(QStringLiteral("off"), AutoDecorationOff);
    table->insert(QStringLiteral("user"), AutoDecorationUser);
    table->insert(QStringLiteral("style"), AutoDecorationStyle);
    table->myDefaultEnum = AutoDecorationStyle;
}

QString RkAutoDecorationConfig::description() const
{
    switch (myValue) {
    case AutoDecorationOff:
        return QCoreApplication::translate("RkAutoDecorationConfig", "Nur Objekt übernehmen");
    case AutoDecorationUser:
        return QCoreApplication::translate("RkAutoDecorationConfig", "Gespeicherten Standard\nverwenden");
    case AutoDecorationStyle:
        return QCoreApplication::translate("RkAutoDecorationConfig", "An Zieldekoration anpassen");
    default:
        return QString();
    }
}

QString RkAutoDecorationConfig::tooltip() const
{
    switch (myValue) {
    case AutoDecorationOff:
        return QCoreApplication::translate("RkAutoDecorationConfig",
                                           "Neue Objekte (Fotos, Textfelder, etc.) ohne Dekoration einfügen.");
    case AutoDecorationUser:
        return QCoreApplication::translate("RkAutoDecorationConfig",
                                           "Meine gespeicherten Standardeinstellungen für Dekorationen verwenden.");
    case AutoDecorationStyle:
        return QCoreApplication::translate("RkAutoDecorationConfig",
                                           "Neue Objekte (Fotos, Textfelder, etc.) werden automatisch mit Dekorationen "
                                           "versehen, entsprechend der Gestaltung auf dieser Seite.");
    default:
        return QString();
    }
}

QRadioButton* RkAutoDecorationConfig::createRadioButton(QWidget* parent) const
{
    auto* button = new QRadioButton(description(), parent);
    button->setToolTip(tooltip());
    return button;
}
