#pragma once

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QImage>
#include <QString>
#include <QUuid>
#include <QVariant>

#include "RkCoreExport.h"

// The data a contact of the address book can carry.
enum RkSimplePersonField {
    FirstName = 1,
    LastName = 2,
    Birthday = 3,
    EMail = 4,
    Street = 6,
    PostalCode = 7,
    City = 8,
    Uuid = 9,
};

// A contact of the system's address book: names, birthday, address, identifier and picture.
class RKCORE_EXPORT RkSimplePerson
{
public:
    RkSimplePerson();
    RkSimplePerson(const QString& firstName, const QString& lastName, const QDateTime& birthday, const QUuid& uuid);
    virtual ~RkSimplePerson();
    RkSimplePerson(const RkSimplePerson&) = default;
    RkSimplePerson& operator=(const RkSimplePerson&) = default;

    void setField(RkSimplePersonField field, const QString& value);
    void setField(RkSimplePersonField field, const QDateTime& value);
    void setField(RkSimplePersonField field, const QUuid& value);
    // A field entry; not the picture of getImage().
    void setField(RkSimplePersonField field, const QImage& value);

    QVariant getField(RkSimplePersonField field) const;
    QString getString(RkSimplePersonField field) const;
    QDateTime getBirthday() const;
    QUuid getUuid() const;
    QString getName() const;

    QImage getImage() const;
    void setImage(const QImage& image);

    QString readableString() const;
    QString infoWindowString() const;

    // The picture is not compared.
    bool operator==(const RkSimplePerson& other) const;
    bool operator!=(const RkSimplePerson& other) const { return !(*this == other); }

private:
    QHash<RkSimplePersonField, QVariant> myFields;
    QImage myImage;
};

RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkSimplePerson& person);
