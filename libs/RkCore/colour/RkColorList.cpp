#include "RkColorList.h"

#include <QMap>

QColor RkColorList::findClusterPoint() const
{
    QMap<QString, int> counts; // ordered by text
    for (const QColor& color : *this)
        if (color.isValid())
            ++counts[color.name(QColor::HexArgb)];

    QString best = QColor(0, 0, 0, 0).name(QColor::HexArgb);
    int bestCount = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() > best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromString(best);
}
