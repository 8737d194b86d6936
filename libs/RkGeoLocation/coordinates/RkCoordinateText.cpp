#include "RkCoordinateText.h"

#include <QLocale>

#include "RkGeoArc.h"

double RkCoordinateText::parse(const QString& text, QChar positive, QChar negative)
{
    QString number = text;
    double sign = 1.0;
    if (text.startsWith(positive)) {
        number = text.mid(1);
    } else if (text.startsWith(negative)) {
        number = text.mid(1);
        sign = -1.0;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number.trimmed(), &ok);
    return ok ? value * sign : RkGeoArc::UNSET;
}
