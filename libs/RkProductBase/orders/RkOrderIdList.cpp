#include "RkOrderIdList.h"

#include <QStringList>

QString RkOrderIdList::toString() const
{
    QStringList texts;
    for (const RkOrderId& id : *this)
        if (id.isValid())
            texts.append(id.toString());
    return texts.join(QLatin1Char(','));
}
