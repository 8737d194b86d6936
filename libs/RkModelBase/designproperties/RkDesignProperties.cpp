#include "RkDesignProperties.h"

#include <QDebug>
#include <QDomElement>

#include <algorithm>

#include "RkDesignElementKeyMapDravo.h"
#include "RkDesignElementKeyMapOrderTxt.h"
#include "RkXMLBuilder.h"

namespace {
const RkDesignElementKeyMapDravo& dravoMap()
{
    static const RkDesignElementKeyMapDravo map;
    return map;
}

const RkDesignElementKeyMapOrderTxt& orderTxtMap()
{
    static const RkDesignElementKeyMapOrderTxt map;
    return map;
}
} // namespace

RkDesignProperties::RkDesignProperties() : myDesignElementType(JigTypeUnknown) {}

RkDesignProperties::RkDesignProperties(const RkJigType& kind) : myDesignElementType(kind) {}

RkDesignProperties::RkDesignProperties(const RkJigType& kind, const RkDesignElementID& id) : myDesignElementType(kind)
{
    insertDesignElementID(id);
}

RkDesignProperties::RkDesignProperties(const QString& kindText) : myDesignElementType(RkJigType(kindText)) {}

RkDesignProperties::~RkDesignProperties() = default;

RkJigType RkDesignProperties::designElementType() const
{
    return myDesignElementType;
}

void RkDesignProperties::setDesignElementType(const RkJigType& kind)
{
    myDesignElementType = kind;
}

void RkDesignProperties::insert(RkDesignPropertyKey key, const QString& value)
{
    myProperties.insert(key, maskDesignElementIdIfNecessary(value));
}

void RkDesignProperties::insertDesignElementID(const RkDesignElementID& id)
{
    if (id.isValid())
        insert(DESIGN_PROPERTY_KEY_ID, id.toString());
}

QString RkDesignProperties::maskDesignElementIdIfNecessary(const QString& text)
{
    if (!text.startsWith(QLatin1Char('-')))
        return text;
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok)
        return text;
    return RkDesignElementID(number).toStringWhenUsedForDravoOrWritingOrderLqf();
}

bool RkDesignProperties::isEmpty() const
{
    return myProperties.isEmpty();
}

QString RkDesignProperties::value(RkDesignPropertyKey key) const
{
    return myProperties.value(key);
}

int RkDesignProperties::elementID() const
{
    bool ok = false;
    const int number = myProperties.value(DESIGN_PROPERTY_KEY_ID).toInt(&ok);
    return ok ? number : 0;
}

bool RkDesignProperties::hasValidDesignElementID() const
{
    return elementID() != 0;
}

RkDesignElementIDSet RkDesignProperties::elementIDs() const
{
    const auto it = myProperties.constFind(DESIGN_PROPERTY_KEY_ID);
    if (it == myProperties.constEnd())
        return RkDesignElementIDSet();
    return RkDesignElementIDSet::parse(it.value());
}

QList<RkDesignPropertyKey> RkDesignProperties::sortedKeys() const
{
    QList<RkDesignPropertyKey> keys = myProperties.keys();
    std::sort(keys.begin(), keys.end(), compareProperties);
    return keys;
}

bool RkDesignProperties::compareProperties(RkDesignPropertyKey a, RkDesignPropertyKey b)
{
    return int(a) < int(b);
}

QString RkDesignProperties::propertyKey2DravoKeyword(RkDesignPropertyKey key) const
{
    return dravoMap().value(designElementType(), key);
}

QString RkDesignProperties::propertyKey2OrderTxtKeyword(RkDesignPropertyKey key) const
{
    return orderTxtMap().value(designElementType(), key);
}

bool RkDesignProperties::buildDravoXML(int groupId, QDomElement& parent) const
{
    bool result = true;
    for (RkDesignPropertyKey key : sortedKeys()) {
        const QString name = propertyKey2DravoKeyword(key);
        const QString value = myProperties.value(key);
        if (!name.isEmpty() && !value.isEmpty()) {
            QDomElement property = RkXMLBuilder::buildDomElement(parent, QStringLiteral("property"));
            property.setAttribute(QStringLiteral("name"), name);
            property.setAttribute(QStringLiteral("value"), value);
        } else {
            qWarning() << QStringLiteral("name is Empty. theGroupId=%1. key=%2").arg(groupId).arg(int(key));
            result = false;
        }
    }
    return result;
}

QString RkDesignProperties::orderTxtSafeValue(const QString& value)
{
    QString safe = value;
    for (QChar& c : safe) {
        if (c == QLatin1Char(':') || c == QLatin1Char('|') || c == QLatin1Char(';') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return safe;
}

QString RkDesignProperties::buildOrderTxt() const
{
    QStringList parts;
    for (RkDesignPropertyKey key : sortedKeys()) {
        const QString keyword = propertyKey2OrderTxtKeyword(key);
        if (keyword.isEmpty()) {
            qWarning() << QStringLiteral("name is Empty. key=%1").arg(int(key));
            continue;
        }
        // Values come from downloaded templates; a separator inside one would
        // split the record wrongly on the service's side.
        const QString value = myProperties.value(key);
        const QString safe = orderTxtSafeValue(value);
        if (safe != value)
            qWarning() << QStringLiteral("order text value of %1 changed from %2 to %3").arg(keyword, value, safe);
        parts.append(QStringLiteral("%1:%2").arg(keyword, safe));
    }
    return parts.join(QLatin1Char('|'));
}

bool RkDesignProperties::operator==(const RkDesignProperties& other) const
{
    return designElementType().value() == other.designElementType().value() && myProperties == other.myProperties;
}
