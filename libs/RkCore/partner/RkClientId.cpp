#include "RkClientId.h"

#include <QDebug>

const QString RkClientId::ATTRIBUTE_NAME = QStringLiteral("id_linux");

RkClientId::RkClientId(int id) : myId(id) {}

RkClientId::RkClientId(const QDomElement& element) : myId(0)
{
    const QString text = element.attribute(ATTRIBUTE_NAME, QString::number(DEFAULT_CLIENT_ID));
    bool ok = false;
    const int id = text.toInt(&ok);
    if (ok)
        myId = id;
    else
        qWarning() << "Unable to parse client id";
}

RkClientId::~RkClientId() = default;

int RkClientId::value() const
{
    return myId;
}

QString RkClientId::toString() const
{
    return QString::number(myId);
}

bool RkClientId::isValid() const
{
    return myId > 0;
}

bool RkClientId::isGenericAllProductsId() const
{
    return myId == GENERIC_ALL_PRODUCTS_CLIENT_ID;
}

bool RkClientId::operator==(const RkClientId& other) const
{
    return myId == other.myId;
}

bool RkClientId::operator!=(const RkClientId& other) const
{
    return myId != other.myId;
}

RkClientId RkClientId::veboLumenHofClientId()
{
    return RkClientId(DEFAULT_CLIENT_ID);
}
