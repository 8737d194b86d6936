#include "RkSimplePerson.h"

#include <QLocale>

RkSimplePerson::RkSimplePerson() = default;

RkSimplePerson::RkSimplePerson(const QString& firstName, const QString& lastName, const QDateTime& birthday,
                               const QUuid& uuid)
{
    setField(FirstName, firstName);
    setField(LastName, lastName);
    setField(Birthday, birthday);
    setField(Uuid, uuid);
}

RkSimplePerson::~RkSimplePerson() = default;

void RkSimplePerson::setField(RkSimplePersonField field, const QString& value)
{
    myFields.insert(field, QVariant(value));
}

void RkSimplePerson::setField(RkSimplePersonField field, const QDateTime& value)
{
    myFields.insert(field, QVariant(value));
}

void RkSimplePerson::setField(RkSimplePersonField field, const QUuid& value)
{
    myFields.insert(field, QVariant::fromValue(value));
}

void RkSimplePerson::setField(RkSimplePersonField field, const QImage& value)
{
    myFields.insert(field, QVariant::fromValue(value));
}

QVariant RkSimplePerson::getField(RkSimplePersonField field) const
{
    return myFields.value(field);
}

QString RkSimplePerson::getString(RkSimplePersonField field) const
{
    const QVariant value = getField(field);
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime().toString(Qt::ISODate);
    return value.toString();
}

QDateTime RkSimplePerson::getBirthday() const
{
    return getField(Birthday).toDateTime();
}

QUuid RkSimplePerson::getUuid() const
{
    return getField(Uuid).toUuid();
}

QString RkSimplePerson::getName() const
{
    return QStringLiteral("%1 %2").arg(getString(FirstName), getString(LastName));
}

QImage RkSimplePerson::getImage() const
{
    return myImage;
}

void RkSimplePerson::setImage(const QImage& image)
{
    myImage = image;
}

QString RkSimplePerson::readableString() const
{
    return QStringLiteral("%1 %2 ; %3 ; %4 ; %5 , %6 %7")
        .arg(getString(FirstName), getString(LastName), getString(EMail), getString(Birthday), getString(Street),
             getString(PostalCode), getString(City));
}

QString RkSimplePerson::infoWindowString() const
{
    const QString birthday = QLocale::system().toString(getBirthday(), QLocale::LongFormat);
    return QStringLiteral("E-Mail: %1\nVorname: %2\nNachname: %3\nGeburtstag: %4\nStraße: %5\nPLZ: %6\nOrt: %7\n")
        .arg(getString(EMail), getString(FirstName), getString(LastName), birthday, getString(Street),
             getString(PostalCode), getString(City));
}

bool RkSimplePerson::operator==(const RkSimplePerson& other) const
{
    return myFields == other.myFields;
}

QDebug operator<<(QDebug debug, const RkSimplePerson& person)
{
    debug << person.getString(FirstName) << person.getString(LastName) << person.getString(EMail)
          << person.getString(Birthday) << person.getString(Street) << person.getString(PostalCode)
          << person.getString(City);
    return debug;
}
