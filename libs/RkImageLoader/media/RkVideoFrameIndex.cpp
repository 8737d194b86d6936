#include "RkVideoFrameIndex.h"

#include <QUrlQuery>

namespace {
const QString FRAME_KEY = QStringLiteral("frame");
}

void RkVideoFrameIndex::addToUrl(QUrl& url) const
{
    if (!isValid())
        return;
    QUrlQuery query(url);
    query.addQueryItem(FRAME_KEY, QString::number(myFrame));
    url.setQuery(query);
}

RkVideoFrameIndex RkVideoFrameIndex::extractFromUrl(const QUrl& url)
{
    const QUrlQuery query(url);
    if (!query.hasQueryItem(FRAME_KEY))
        return RkVideoFrameIndex();
    bool ok = false;
    const int frame = query.queryItemValue(FRAME_KEY).toInt(&ok);
    return ok ? RkVideoFrameIndex(frame) : RkVideoFrameIndex();
}

void RkVideoFrameIndex::addToFilename(QString& name) const
{
    if (isValid())
        name += QLatin1Char('-') + QString::number(myFrame);
}
