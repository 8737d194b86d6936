#include "RkDesignElementID.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

#include "RkXMLParser.h"

namespace {
const QString theDefaultKey = QStringLiteral("designElementId");
}

QString RkDesignElementID::toString() const
{
    return QString::number(myId);
}

int RkDesignElementID::idWhenUsedForDravoOrWritingOrderLqf() const
{
    if (myId >= 0)
        return myId;
    return (myId & 1) ? userCreatedLayoutCollectionIdForServer() : userCreatedStyleIdForServer();
}

QString RkDesignElementID::toStringWhenUsedForDravoOrWritingOrderLqf() const
{
    return QString::number(idWhenUsedForDravoOrWritingOrderLqf());
}

void RkDesignElementID::toXML(QDomElement& element, const QString& attributeName, bool forServer) const
{
    element.setAttribute(attributeName, forServer ? toStringWhenUsedForDravoOrWritingOrderLqf() : toString());
}

void RkDesignElementID::toXML(QDomElement& element, bool forServer) const
{
    toXML(element, theDefaultKey, forServer);
}

void RkDesignElementID::toXMLText(QDomElement& parent) const
{
    QDomDocument document = parent.ownerDocument();
    QDomElement child = document.createElement(theDefaultKey);
    child.appendChild(document.createTextNode(toString()));
    parent.appendChild(child);
}

void RkDesignElementID::toJSON(QJsonObject& object) const
{
    object.insert(theDefaultKey, myId);
}

RkDesignElementID RkDesignElementID::fromXmlAttribute(const QDomElement& element, const QString& attributeName)
{
    return RkDesignElementID(RkXMLParser::intAttribute(element, attributeName, 0));
}

RkDesignElementID RkDesignElementID::fromXmlAttribute(const QDomElement& element)
{
    return fromXmlAttribute(element, theDefaultKey);
}

RkDesignElementID RkDesignElementID::fromXmlAttribute(const QDomNamedNodeMap& attributes, const QString& attributeName)
{
    return RkDesignElementID(RkXMLParser::intAttribute(attributes, attributeName, 0));
}

RkDesignElementID RkDesignElementID::fromXmlAttribute(const QDomNamedNodeMap& attributes)
{
    return fromXmlAttribute(attributes, theDefaultKey);
}

RkDesignElementID RkDesignElementID::fromXmlText(const QDomElement& element)
{
    if (element.nodeName() != theDefaultKey)
        return RkDesignElementID();
    bool ok = false;
    const int value = element.text().toInt(&ok);
    return RkDesignElementID(ok ? value : 0);
}

RkDesignElementID RkDesignElementID::fromJson(const QJsonObject& object)
{
    const QJsonValue value = object.value(theDefaultKey);
    if (!value.isDouble())
        return RkDesignElementID();
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return RkDesignElementID();
    return RkDesignElementID(int(number));
}

QString RkDesignElementID::defaultKey()
{
    return theDefaultKey;
}

QPair<RkDesignElementID, RkDesignElementID> RkDesignElementID::userCreatedDesignElementIDsBasedOnEpoch()
{
    return userCreatedDesignElementIDsBasedOnEpoch(QDateTime::currentSecsSinceEpoch());
}

QPair<RkDesignElementID, RkDesignElementID> RkDesignElementID::userCreatedDesignElementIDsBasedOnEpoch(
    qint64 secondsSinceEpoch)
{
    // Only the low 31 bits: with 32 the number turns negative in 2038, and its
    // negation would then be a positive catalogue number. Until then both are
    // the same.
    int seconds = int(secondsSinceEpoch & 0x7FFFFFFF) & ~1;
    // The one second in 68 years whose low bits are all 0 would make the
    // style number 0, which names no element.
    if (seconds == 0)
        seconds = 2;
    const RkDesignElementID style(-seconds);
    return {style, RkDesignElementID(style.id() - 1)};
}

QDataStream& operator<<(QDataStream& stream, const RkDesignElementID& id)
{
    stream << id.toString();
    return stream;
}

QDebug operator<<(QDebug debug, const RkDesignElementID& id)
{
    debug << id.toString();
    return debug;
}
