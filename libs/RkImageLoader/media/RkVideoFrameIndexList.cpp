#include "RkVideoFrameIndexList.h"

#include <QStringList>

#include "RkStringHelper.h"

namespace {
const QString FRAME_NUMBERS = QStringLiteral("frameNumbers");
}

unsigned int RkVideoFrameIndexList::hash() const
{
    unsigned int h = 0;
    for (const RkVideoFrameIndex& index : *this) {
        h += static_cast<unsigned int>(index.frame());
        if (h < 2000000000u)
            h *= 2;
    }
    return h;
}

QString RkVideoFrameIndexList::toCsv() const
{
    QStringList parts;
    parts.reserve(size());
    for (const RkVideoFrameIndex& index : *this)
        parts.append(QString::number(index.frame()));
    return parts.join(QLatin1Char(','));
}

RkVideoFrameIndexList RkVideoFrameIndexList::fromCsv(const QString& text)
{
    RkVideoFrameIndexList list;
    const QList<int> numbers = RkStringHelper::stringListToIntList(text.split(QLatin1Char(','), Qt::SkipEmptyParts));
    for (int number : numbers)
        list.append(RkVideoFrameIndex(number));
    return list;
}

void RkVideoFrameIndexList::encode(QDomElement& element) const
{
    element.setAttribute(FRAME_NUMBERS, toCsv());
}

RkVideoFrameIndexList RkVideoFrameIndexList::decode(const QDomElement& element)
{
    return fromCsv(element.attribute(FRAME_NUMBERS));
}
