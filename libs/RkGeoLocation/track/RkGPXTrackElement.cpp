#include "RkGPXTrackElement.h"

RkRange<QDateTime> RkGPXTrackElement::timeFrame() const
{
    RkRange<QDateTime> frame;
    for (const QDateTime& stamp : allTimeStamps())
        frame.expandTo(stamp);
    return frame;
}

double RkGPXTrackElement::safeDouble(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0 && text.size() > point + 8)
        return text.left(point + 8).toDouble();
    return text.toDouble();
}
