#include "RkProductionExtraPageGroup.h"

#include <QDebug>

RkProductionExtraPageGroup::RkProductionExtraPageGroup(const QDomElement& element)
    : myTargetPages(decodeIntList(element.firstChildElement(QStringLiteral("target_pages")))),
      myContent(element.firstChildElement(QStringLiteral("pdf")))
{
}

QList<int> RkProductionExtraPageGroup::decodeIntList(const QDomElement& element)
{
    QList<int> pages;
    for (const QString& item : element.text().simplified().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!item.contains(QLatin1Char('-'))) {
            bool ok = false;
            const int page = item.toInt(&ok, 10);
            if (ok)
                pages.append(page);
            continue;
        }
        const QStringList ends = item.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        const int a = ends.first().toInt();
        const int b = ends.last().toInt();
        const qint64 low = qMin(a, b);
        qint64 high = qMax(a, b);
        // A description may not make the program count up to billions.
        if (high - low + 1 > MaxPagesPerRange) {
            qWarning() << "page range of extra production pages cut to" << MaxPagesPerRange << "pages:" << item;
            high = low + MaxPagesPerRange - 1;
        }
        for (qint64 page = low; page <= high; ++page)
            pages.append(int(page));
    }
    return pages;
}
