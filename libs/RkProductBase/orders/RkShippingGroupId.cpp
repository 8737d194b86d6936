#include "RkShippingGroupId.h"

#include <QJsonValue>
#include <climits>

#include "RkXMLParser.h"

const QString RkShippingGroupId::SHIPPING_GROUP_ID_KEY = QStringLiteral("id");

RkShippingGroupId::RkShippingGroupId(const QJsonObject& object)
{
    const QJsonValue value = object.value(SHIPPING_GROUP_ID_KEY);
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (number == double(qint64(number)) && number >= double(INT_MIN) && number <= double(INT_MAX))
            myId = int(number);
    }
}

RkShippingGroupId::RkShippingGroupId(const QDomElement& element, const QString& attributeName)
    : myId(RkXMLParser::intAttribute(element, attributeName, -1))
{
}

RkShippingGroupId::RkShippingGroupId(const QDomNamedNodeMap& attributes, const QString& attributeName)
    : myId(RkXMLParser::intAttribute(attributes, attributeName, -1))
{
}

RkShippingGroupId RkShippingGroupId::createFrom(const QString& text)
{
    bool ok = false;
    const int id = text.toInt(&ok, 10);
    return ok ? RkShippingGroupId(id) : RkShippingGroupId(-1);
}

void RkShippingGroupId::toXML(QDomElement& element) const
{
    element.setAttribute(SHIPPING_GROUP_ID_KEY, toString());
}

void RkShippingGroupId::toJSON(QJsonObject& object) const
{
    object.insert(SHIPPING_GROUP_ID_KEY, myId);
}

QDataStream& operator<<(QDataStream& stream, const RkShippingGroupId& id)
{
    stream << id.toString();
    return stream;
}

QDebug operator<<(QDebug debug, const RkShippingGroupId& id)
{
    debug << id.toString();
    return debug;
}
