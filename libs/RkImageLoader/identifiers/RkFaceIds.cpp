#include "RkFaceIds.h"

#include <QStringList>
#include <algorithm>

QString RkFaceIds::toString() const
{
    QList<RkFaceId> sorted(begin(), end());
    std::sort(sorted.begin(), sorted.end());
    QStringList texts;
    for (const RkFaceId& id : sorted)
        texts.append(id.toString());
    return texts.join(QStringLiteral(", "));
}
