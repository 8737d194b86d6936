#include <QLocale>
#include <QTest>

#include "RkSimplePerson.h"
#include "RkSimplePersonList.h"
#include "RkTestRegistry.h"

class TestRkSimplePerson : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void constructorSetsFourFields()
    {
        const QUuid uuid = QUuid::createUuid();
        const QDateTime birthday(QDate(1980, 2, 29), QTime(0, 0));
        const RkSimplePerson person(QStringLiteral("Anna"), QStringLiteral("Berg"), birthday, uuid);
        QCOMPARE(person.getString(FirstName), QStringLiteral("Anna"));
        QCOMPARE(person.getBirthday(), birthday);
        QCOMPARE(person.getUuid(), uuid);
        QCOMPARE(person.getName(), QStringLiteral("Anna Berg"));
        QCOMPARE(person.getString(Birthday), QStringLiteral("1980-02-29T00:00:00"));
        QVERIFY(!person.getField(EMail).isValid());
        QVERIFY(!person.getField(RkSimplePersonField(5)).isValid());
        QVERIFY(!RkSimplePerson().getField(RkSimplePersonField(5)).isValid());

        // Empty values are entries too.
        const RkSimplePerson empty{QString(), QString(), QDateTime(), QUuid()};
        QVERIFY(empty.getField(FirstName).isValid());
        QVERIFY(empty != RkSimplePerson());
        QVERIFY(RkSimplePerson().getUuid().isNull());
        QVERIFY(!RkSimplePerson().getBirthday().isValid());
    }

    void equalityIgnoresThePicture()
    {
        RkSimplePerson a(QStringLiteral("Anna"), QStringLiteral("Berg"), QDateTime(), QUuid());
        RkSimplePerson b = a;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        a.setImage(picture);
        QVERIFY(a == b);
        QCOMPARE(a.getImage(), picture);
        QVERIFY(b.getImage().isNull());
        // A picture stored as a field is compared, and is not the picture.
        b.setField(City, picture);
        QVERIFY(a != b);
        QVERIFY(b.getImage().isNull());
        b.setField(City, QStringLiteral("Köln"));
        a.setField(City, QStringLiteral("Bonn"));
        QVERIFY(a != b);
        a.setField(City, QStringLiteral("Köln"));
        QVERIFY(a == b);
    }

    void textsOfAPersonWithOnlyAFirstName()
    {
        RkSimplePerson person;
        person.setField(FirstName, QStringLiteral("Anna"));
        QCOMPARE(person.getName(), QStringLiteral("Anna "));
        QCOMPARE(person.infoWindowString(),
                 QString::fromUtf8("E-Mail: \nVorname: Anna\nNachname: \nGeburtstag: \nStraße: \nPLZ: \nOrt: \n"));
        QCOMPARE(person.readableString(), QStringLiteral("Anna  ;  ;  ;  ,  "));
        QCOMPARE(RkSimplePerson().getName(), QStringLiteral(" "));
    }

    void fullTexts()
    {
        const QDateTime birthday(QDate(1975, 6, 1), QTime(8, 30));
        RkSimplePerson person(QStringLiteral("Jan"), QStringLiteral("Ohm"), birthday, QUuid());
        person.setField(EMail, QStringLiteral("jan@example.org"));
        person.setField(Street, QStringLiteral("Ringstraße 1"));
        person.setField(PostalCode, QStringLiteral("50667"));
        person.setField(City, QStringLiteral("Köln"));
        QCOMPARE(person.readableString(),
                 QStringLiteral("Jan Ohm ; jan@example.org ; 1975-06-01T08:30:00 ; Ringstraße 1 , 50667 Köln"));
        QCOMPARE(person.infoWindowString(),
                 QStringLiteral("E-Mail: jan@example.org\nVorname: Jan\nNachname: Ohm\nGeburtstag: %1\n"
                                "Straße: Ringstraße 1\nPLZ: 50667\nOrt: Köln\n")
                     .arg(QLocale::system().toString(birthday, QLocale::LongFormat)));

        QString debugText;
        QDebug(&debugText) << person;
        QVERIFY(debugText.contains(QStringLiteral("\"jan@example.org\"")));
        QVERIFY(debugText.contains(QStringLiteral("\"50667\"")));
    }

    void invalidBirthdayShowsEmpty()
    {
        const RkSimplePerson person(QStringLiteral("A"), QStringLiteral("B"), QDateTime(), QUuid());
        QVERIFY(person.infoWindowString().contains(QStringLiteral("\nGeburtstag: \n")));
        QCOMPARE(person.getString(Birthday), QString());
    }

    void list()
    {
        RkSimplePersonList persons;
        QVERIFY(persons.isEmpty());
        persons.append(RkSimplePerson(QStringLiteral("A"), QStringLiteral("B"), QDateTime(), QUuid()));
        QCOMPARE(persons.size(), 1);
        QCOMPARE(persons.first().getName(), QStringLiteral("A B"));
    }
};

RK_REGISTER_TEST(TestRkSimplePerson)
#include "TestRkSimplePerson.moc"
