#include "RkDefaultCssSheetFactory.h"

QColor RkDefaultCssSheetFactory::color(const RkCssSheetId& id)
{
    QString text = id;
    text.remove(QStringLiteral("customColor"));
    text.remove(QStringLiteral(".css"));
    return QColor::fromString(text);
}

bool RkDefaultCssSheetFactory::cssAvailable(const RkCssSheetId& id) const
{
    return color(id).isValid();
}

QString RkDefaultCssSheetFactory::cssString(const RkCssSheetId& id) const
{
    const QColor fill = color(id);
    if (!fill.isValid())
        return QString();
    return QStringLiteral(".veboCustomFill{fill: %1;}").arg(fill.name(QColor::HexRgb));
}
