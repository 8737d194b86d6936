#include "RkMoney.h"

#include <limits>

#include "RkCurrencyConfig.h"
#include "RkXMLParser.h"

namespace {
const QString thePriceName = QStringLiteral("price");

const int theMetaTypeId = qRegisterMetaType<RkMoney>("RkMoney");
} // namespace

RkMoney::RkMoney(const QJsonObject& object) : myAmount(0)
{
    const QJsonValue value = object.value(thePriceName);
    if (!value.isDouble())
        return;
    const double number = value.toDouble();
    // Only whole numbers within the 32-bit range count.
    if (number == double(qint64(number)) && number >= std::numeric_limits<int>::min()
        && number <= std::numeric_limits<int>::max())
        myAmount = int(number);
}

RkMoney RkMoney::fromXmlTag(const QDomElement& element, const QString& tagName, int defaultValue)
{
    return RkMoney(RkXMLParser::intText(element, tagName, defaultValue));
}

RkMoney RkMoney::fromXmlAttribute(const QDomElement& element, const QString& attributeName, int defaultValue)
{
    return RkMoney(RkXMLParser::intAttribute(element, attributeName, defaultValue));
}

RkMoney RkMoney::fromXmlAttribute(const QDomElement& element, int defaultValue)
{
    return fromXmlAttribute(element, thePriceName, defaultValue);
}

RkMoney RkMoney::fromXmlAttribute(const QDomNamedNodeMap& attributes, const QString& attributeName, int defaultValue)
{
    return RkMoney(RkXMLParser::intAttribute(attributes, attributeName, defaultValue));
}

RkMoney RkMoney::fromXmlAttribute(const QDomNamedNodeMap& attributes, int defaultValue)
{
    return fromXmlAttribute(attributes, thePriceName, defaultValue);
}

RkMoney RkMoney::fromWide(qint64 amount)
{
    if (amount < std::numeric_limits<int>::min() || amount >= NotFound)
        return RkMoney(NotFound);
    return RkMoney(int(amount));
}

void RkMoney::toXmlAttribute(QDomElement& element, const QString& attributeName) const
{
    element.setAttribute(attributeName, QString::number(myAmount));
}

void RkMoney::toXmlAttribute(QDomElement& element) const
{
    toXmlAttribute(element, thePriceName);
}

void RkMoney::toJSON(QJsonObject& object) const
{
    object.insert(thePriceName, myAmount);
}

RkMoney& RkMoney::operator+=(const RkMoney& other)
{
    if (myAmount == NotFound || other.myAmount == NotFound)
        myAmount = NotFound;
    else
        *this = fromWide(qint64(myAmount) + other.myAmount);
    return *this;
}

RkMoney& RkMoney::operator-=(const RkMoney& other)
{
    if (myAmount == NotFound || other.myAmount == NotFound)
        myAmount = NotFound;
    else
        *this = fromWide(qint64(myAmount) - other.myAmount);
    return *this;
}

RkMoney& RkMoney::operator*=(int factor)
{
    if (myAmount != NotFound)
        *this = fromWide(qint64(myAmount) * factor);
    return *this;
}

QDataStream& RkMoney::operator<<(QDataStream& stream) const
{
    stream << toString();
    return stream;
}

QString RkMoney::fullText(bool withSymbol, bool html, bool secondaryCurrency) const
{
    return RkCurrencyConfig::instance()->fullText(myAmount, withSymbol, html, secondaryCurrency);
}

QDebug operator<<(QDebug debug, const RkMoney& money)
{
    debug << money.toString();
    return debug;
}
