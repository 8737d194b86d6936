#include "RkArticleId.h"

#include <QJsonValue>
#include <climits>

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const QString ARTICLE_ID_KEY = QStringLiteral("id");
const QString ARTICLE_ART_ID_KEY = QStringLiteral("art_id");
const QString ARTICLE_ARTICLE_ID_KEY = QStringLiteral("article_id");

int integralJsonValue(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number != double(qint64(number)) || number < double(INT_MIN) || number > double(INT_MAX))
        return 0;
    return int(number);
}
} // namespace

RkArticleId::RkArticleId(const QJsonObject& object, const QString& key) : myId(integralJsonValue(object.value(key))) {}

RkArticleId::RkArticleId(const QJsonObject& object) : RkArticleId(object, ARTICLE_ID_KEY) {}

RkArticleId::RkArticleId(const QDomElement& element, const QString& attributeName)
    : myId(RkXMLParser::intAttribute(element, attributeName, 0))
{
}

RkArticleId::RkArticleId(const QDomNamedNodeMap& attributes, const QString& attributeName)
    : myId(RkXMLParser::intAttribute(attributes, attributeName, 0))
{
}

RkArticleId RkArticleId::fromIdAttribute(const QDomElement& element) { return RkArticleId(element, ARTICLE_ID_KEY); }
RkArticleId RkArticleId::fromIdAttribute(const QDomNamedNodeMap& attributes)
{
    return RkArticleId(attributes, ARTICLE_ID_KEY);
}
RkArticleId RkArticleId::fromArtIdAttribute(const QDomElement& element)
{
    return RkArticleId(element, ARTICLE_ART_ID_KEY);
}
RkArticleId RkArticleId::fromArtIdAttribute(const QDomNamedNodeMap& attributes)
{
    return RkArticleId(attributes, ARTICLE_ART_ID_KEY);
}
RkArticleId RkArticleId::fromArticleIdAttribute(const QDomElement& element)
{
    return RkArticleId(element, ARTICLE_ARTICLE_ID_KEY);
}
RkArticleId RkArticleId::fromArticleIdAttribute(const QDomNamedNodeMap& attributes)
{
    return RkArticleId(attributes, ARTICLE_ARTICLE_ID_KEY);
}

RkArticleId RkArticleId::findId(const QDomElement& element)
{
    const RkArticleId artId = fromArtIdAttribute(element);
    return artId.isValid() ? artId : fromIdAttribute(element);
}

void RkArticleId::toAttribute(QDomElement& element, const QString& attributeName) const
{
    element.setAttribute(attributeName, toString());
}

void RkArticleId::toIdAttribute(QDomElement& element) const { toAttribute(element, ARTICLE_ID_KEY); }
void RkArticleId::toArtIdAttribute(QDomElement& element) const { toAttribute(element, ARTICLE_ART_ID_KEY); }

QDomElement RkArticleId::createSubElement(QDomElement& parent, const QString& tagName) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, tagName);
    toIdAttribute(element);
    return element;
}

void RkArticleId::toJSON(QJsonObject& object) const
{
    object.insert(ARTICLE_ID_KEY, myId);
}

QString RkArticleId::defaultKey()
{
    return ARTICLE_ID_KEY;
}

bool RkArticleId::isFotoWithoutVariableLength() const
{
    return myId == 9024 || myId == 9025 || myId == 9026;
}

bool RkArticleId::isAdventCalendarWithDoorBackPrint() const
{
    return myId == 6322 || myId == 6323 || myId == 6513 || myId == 6514;
}

bool RkArticleId::isCardWithInsertedFoto() const
{
    return myId == 6770;
}

QDataStream& operator<<(QDataStream& stream, const RkArticleId& id)
{
    stream << id.toString();
    return stream;
}

QDebug operator<<(QDebug debug, const RkArticleId& id)
{
    debug << id.toString();
    return debug;
}
