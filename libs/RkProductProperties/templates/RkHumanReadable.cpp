#include "RkHumanReadable.h"

RkHumanReadable::RkHumanReadable()
{
    initTemplateNames();
}

void RkHumanReadable::initTemplateNames()
{
    // The frame models of the catalogue are added here as the service's frame
    // lines are named: "<line> <finish>" under the display name itself, or a
    // lower-case "<line>_<finish>" key.
    myTemplateNames.insert(QStringLiteral("canvas_without_frame"), tr("Leinwand Ohne Rahmen"));
    myTemplateNames.insert(QStringLiteral("Poster Ohne Rahmen"), tr("Poster Ohne Rahmen"));
    myTemplateNames.insert(QStringLiteral("plakzo_without_frame"), tr("Premium Poster digital Ohne Rahmen"));
    myTemplateNames.insert(QStringLiteral("plastic_black"), tr("Kunststoff Schwarz"));
    myTemplateNames.insert(QStringLiteral("plastic_white"), tr("Kunststoff Weiß"));
    myTemplateNames.insert(QStringLiteral("passepartout_white"), tr("Weiß"));
    myTemplateNames.insert(QStringLiteral("passepartout_black"), tr("Schwarz"));
    myTemplateNames.insert(QStringLiteral("passepartout_gray"), tr("Grau"));
    myTemplateNames.insert(QStringLiteral("passepartout_cream"), tr("Cremeweiß"));
    myTemplateNames.insert(QStringLiteral("premiumposter_glas"), tr("Glas"));
    myTemplateNames.insert(QStringLiteral("premiumposter_laminated"), tr("Kaschierung"));
}

QString RkHumanReadable::templateName(const QString& key) const
{
    return myTemplateNames.value(key, key);
}
