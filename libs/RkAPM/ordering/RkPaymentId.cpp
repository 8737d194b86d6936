#include "RkPaymentId.h"

#include "RkXMLParser.h"

RkPaymentId::RkPaymentId(const QString& text)
{
    bool ok = false;
    const int value = RkXMLParser::fastDecodeInt(text, &ok);
    myId = ok ? value : -1;
}

QDebug operator<<(QDebug debug, const RkPaymentId& id)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << id.id();
    return debug;
}
