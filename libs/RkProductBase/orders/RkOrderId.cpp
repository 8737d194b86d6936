#include "RkOrderId.h"

QString RkOrderId::toString(bool replaceHyphens) const
{
    if (!replaceHyphens)
        return myText;
    QString text = myText;
    text.replace(QLatin1Char('-'), QLatin1Char('_'));
    return text;
}

QDataStream& operator<<(QDataStream& stream, const RkOrderId& id)
{
    stream << id.toString();
    return stream;
}

QDebug operator<<(QDebug debug, const RkOrderId& id)
{
    debug << id.toString();
    return debug;
}
