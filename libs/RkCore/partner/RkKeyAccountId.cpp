#include "RkKeyAccountId.h"

#include <QDomDocument>

namespace {
const QString theElementName = QStringLiteral("keyacc_id");
const qint32 theTestPartners[] = {6038, 10422};
} // namespace

RkKeyAccountId::RkKeyAccountId(qint32 theId)
    : myId(theId)
{
}

RkKeyAccountId::RkKeyAccountId(const QDomElement& parent)
    : myId(fromDravo(parent).id())
{
}

bool RkKeyAccountId::isTestClient() const
{
    for (qint32 testPartner : theTestPartners)
        if (myId == testPartner)
            return true;
    return false;
}

QString RkKeyAccountId::toString() const
{
    return QString::number(myId);
}

RkKeyAccountId RkKeyAccountId::fromString(const QString& text)
{
    bool ok = false;
    const qint32 number = text.toInt(&ok, 10);
    return RkKeyAccountId(ok ? number : 0);
}

RkKeyAccountId RkKeyAccountId::fromDravo(const QDomElement& parent)
{
    const QDomElement element = parent.firstChildElement(theElementName);
    if (element.isNull())
        return RkKeyAccountId();
    return fromString(element.text());
}

QDomElement RkKeyAccountId::toDravo(QDomElement& parent) const
{
    QDomDocument document = parent.ownerDocument();
    QDomElement element = document.createElement(theElementName);
    parent.appendChild(element);
    element.appendChild(document.createTextNode(toString()));
    return element;
}

QDataStream& operator<<(QDataStream& stream, const RkKeyAccountId& id)
{
    return stream << id.toString();
}

QDebug operator<<(QDebug debug, const RkKeyAccountId& id)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << id.toString();
    return debug;
}
