#include "RkJigKey.h"

#include "RkXMLParser.h"

namespace {

const QString theSourceAttribute = QStringLiteral("sourceFile");
const QString theNameAttribute = QStringLiteral("name");
const QString theTypeAttribute = QStringLiteral("designElementType");
const QString theIdAttribute = QStringLiteral("designId");

const RkJigKeyImpl& nullData()
{
    static const RkJigKeyImpl* const data = new RkJigKeyImpl;
    return *data;
}

} // namespace

RkJigKeyImpl::~RkJigKeyImpl() = default;

RkJigKey::RkJigKey() = default;

RkJigKey::RkJigKey(const QString& source, const QString& name, const RkJigType& type, const RkDesignElementID& id)
    : myData(new RkJigKeyImpl(source, name, type.value(), id))
{
}

RkJigKey::RkJigKey(const QDomElement& element)
    : myData(new RkJigKeyImpl(element.attribute(theSourceAttribute), element.attribute(theNameAttribute),
                              RkJigType(element.attribute(theTypeAttribute)).value(),
                              RkDesignElementID(RkXMLParser::intAttribute(element, theIdAttribute, 0))))
{
}

RkJigKey::~RkJigKey() = default;

const RkJigKey& RkJigKey::NullJigKey()
{
    static const RkJigKey* const key = new RkJigKey;
    return *key;
}

// A key without data (the null key, a moved-from key) reads as the null key.
const RkJigKeyImpl& RkJigKey::data() const
{
    return myData ? *myData : nullData();
}

bool RkJigKey::operator==(const RkJigKey& other) const
{
    const RkJigKeyImpl& mine = data();
    const RkJigKeyImpl& theirs = other.data();
    if (&mine == &theirs)
        return true;
    return mine.myId == theirs.myId && mine.myType == theirs.myType && mine.myName == theirs.myName;
}

size_t RkJigKey::hashValue() const
{
    const RkJigKeyImpl& mine = data();
    if (mine.myId.isValid())
        return size_t(qint64(mine.myId.id()));
    return qHash(mine.myName, 0);
}

bool RkJigKey::isValid() const
{
    return *this != NullJigKey();
}

QString RkJigKey::toString() const
{
    return QStringLiteral("%1 %2").arg(QString::number(data().myId.id()), type().encodeCSV());
}

void RkJigKey::toXML(QDomElement& element) const
{
    const RkJigKeyImpl& mine = data();
    element.setAttribute(theSourceAttribute, mine.mySource);
    element.setAttribute(theNameAttribute, mine.myName);
    element.setAttribute(theTypeAttribute, type().encodeCSV());
    element.setAttribute(theIdAttribute, QString::number(mine.myId.id()));
}

QDebug operator<<(QDebug debug, const RkJigKey& key)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << key.toString();
    return debug;
}
