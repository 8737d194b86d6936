#include <QHash>
#include <QTest>

#include "RkCalendariumHolidayDayPrototype.h"
#include "RkCalendariumHolidayList.h"
#include "RkProvinceSpecification.h"
#include "RkTestRegistry.h"

Q_DECLARE_METATYPE(RkCalendariumHolidayTypeEnum)

class TestRkCalendariumHolidayList : public QObject
{
    Q_OBJECT
    const QDate may1{2025, 5, 1};
    const QDate may2{2025, 5, 2};

private Q_SLOTS:
    void typeFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RkCalendariumHolidayTypeEnum>("value");
        QTest::newRow("capitals and blank") << "FULL_MOON " << HOLIDAY_FULL_MOON;
        QTest::newRow("two keywords") << "full_moon,school" << RkCalendariumHolidayTypeEnum(20);
        QTest::newRow("unknown") << "feiertag" << NO_HOLIDAY;
        QTest::newRow("empty") << "" << NO_HOLIDAY;
        QTest::newRow("show") << "show" << HOLIDAY_SHOW;
    }
    void typeFromText()
    {
        QFETCH(QString, text);
        QFETCH(RkCalendariumHolidayTypeEnum, value);
        QCOMPARE(RkCalendariumHolidayType(text).value(), value);
    }

    void typeKeywords()
    {
        QCOMPARE(RkCalendariumHolidayType(NO_HOLIDAY).encode(), QString("NO_HOLIDAY"));
        QCOMPARE(RkCalendariumHolidayType(HOLIDAY_WANING_CRESCENT).encode(), QString("waning_crescent"));
        QCOMPARE(RkCalendariumHolidayType(RkCalendariumHolidayTypeEnum(HOLIDAY_FREE | HOLIDAY_NEW_MOON)).encodeCSV(),
                 QString("new_moon, free"));
    }

    void validityIsTheKind()
    {
        QVERIFY(!RkCalendariumHoliday().isValid());
        QVERIFY(!RkCalendariumHoliday().date().isValid());
        QVERIFY(RkCalendariumHoliday(QDate(), HOLIDAY_SCHOOL).isValid());
        QVERIFY(!RkCalendariumHoliday(may1, "Tag der Arbeit", NO_HOLIDAY).isValid());
    }

    void equalityAndLongDescription()
    {
        const RkCalendariumHoliday a(may1, "Tag der Arbeit", HOLIDAY_FREE);
        QVERIFY(a == RkCalendariumHoliday(may1, "Tag der Arbeit", HOLIDAY_FREE));
        QVERIFY(a != RkCalendariumHoliday(may1, "Tag der arbeit", HOLIDAY_FREE));
        QVERIFY(a != RkCalendariumHoliday(may1, "Tag der Arbeit", HOLIDAY_SHOW));
        QVERIFY(a != RkCalendariumHoliday(may2, "Tag der Arbeit", HOLIDAY_FREE));
        QCOMPARE(a.longDescription(),
                 QLocale().toString(may1, QLocale::ShortFormat) + QStringLiteral(": \"Tag der Arbeit\""));
    }

    void dumpWritesOneLine()
    {
        QTest::ignoreMessage(QtInfoMsg, "Tag:  \"2025-05-01\" :  \"Tag der Arbeit\"  :  \"free\"");
        RkCalendariumHoliday(may1, "Tag der Arbeit", HOLIDAY_FREE).dump();
        // A list frames its entries; an entry without a kind writes the default keyword.
        QTest::ignoreMessage(QtInfoMsg, "start");
        QTest::ignoreMessage(QtInfoMsg, "Tag:  \"2025-05-02\" :  \"\"  :  \"NO_HOLIDAY\"");
        QTest::ignoreMessage(QtInfoMsg, " end");
        RkCalendariumHolidayList({RkCalendariumHoliday(may2, NO_HOLIDAY)}).dump();
    }

    void filters()
    {
        const RkCalendariumHolidayList list = {
            {may1, "A", HOLIDAY_FREE},  {QDate(), "B", HOLIDAY_SHOW}, {may2, "C", HOLIDAY_SCHOOL},
            {may1, "D", HOLIDAY_SHOW},  {may1, "E", NO_HOLIDAY},
        };
        const RkCalendariumHolidayList onMay1 = list.filter(may1);
        QCOMPARE(onMay1.size(), 3);
        QCOMPARE(onMay1.at(0).description(), QString("A"));
        QCOMPARE(onMay1.at(2).description(), QString("E"));
        // An invalid date matches nothing, not even entries without a date.
        QVERIFY(list.filter(QDate()).isEmpty());
        const RkCalendariumHolidayList shown = list.filter(RkCalendariumHolidayType(HOLIDAY_SHOW));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).description(), QString("D"));
        const RkCalendariumHolidayList real = list.filterAway(RkCalendariumHolidayType(NO_HOLIDAY));
        QCOMPARE(real.size(), 4);
        QCOMPARE(real.last().description(), QString("D"));
    }

    void doublesCollapseToTheFirst()
    {
        const RkCalendariumHolidayList list = {
            {may1, "A", HOLIDAY_FREE}, {may1, "B", HOLIDAY_FREE}, {may2, "C", HOLIDAY_SHOW},
            {may1, "A", HOLIDAY_FREE}, {may1, "A", HOLIDAY_SHOW}, {may2, "C", HOLIDAY_SHOW},
        };
        const RkCalendariumHolidayList once = list.filterAwayDoubles();
        QCOMPARE(once.size(), 4);
        QCOMPARE(once.at(0), RkCalendariumHoliday(may1, "A", HOLIDAY_FREE));
        QCOMPARE(once.at(1).description(), QString("B"));
        QCOMPARE(once.at(2).description(), QString("C"));
        QCOMPARE(once.at(3).type().value(), HOLIDAY_SHOW);
    }

    void prototypes()
    {
        const RkCalendariumHolidayDayPrototype none;
        QCOMPARE(none.id(), -1);
        QCOMPARE(none.type().value(), NO_HOLIDAY);
        const RkCalendariumHolidayDayPrototype dated("Einheit", HOLIDAY_FREE, QString("XXXX-10-03"));
        QCOMPARE(dated.id(), -1);
        QCOMPARE(dated.abstractDate(), QString("XXXX-10-03"));
        const RkCalendariumHolidayDayPrototype computed("Ostern", HOLIDAY_FREE, 4);
        const RkCalendariumHolidayDayPrototype copy(computed);
        QCOMPARE(copy.id(), 4);
        QVERIFY(copy.abstractDate().isEmpty());
        QCOMPARE(copy.description(), QString("Ostern"));
    }

    void provinceSpecifications()
    {
        const RkProvinceSpecification a(RkLocale(QLocale::German, QLocale::Germany), "Bayern");
        const RkProvinceSpecification b(RkLocale(QLocale::German, QLocale::Austria), "Bayern");
        QVERIFY(a != b);
        QVERIFY(a == RkProvinceSpecification(RkLocale(), "Bayern"));
        QVERIFY(a != RkProvinceSpecification(RkLocale(), "bayern"));
        QCOMPARE(a.hashKey(), size_t(1));
        QCOMPARE(qHash(b), size_t(1));
        QHash<RkProvinceSpecification, int> table;
        table.insert(a, 1);
        table.insert(b, 2);
        table.insert(RkProvinceSpecification(), 3);
        QCOMPARE(table.value(a), 1);
        QCOMPARE(table.value(b), 2);
        QCOMPARE(table.size(), 3);
    }

    void provinceOrder()
    {
        QStringList names = {"Zug", "Aargau", "Bern"};
        std::sort(names.begin(), names.end(), cmp_locale);
        QCOMPARE(names, QStringList({"Aargau", "Bern", "Zug"}));
    }
};

RK_REGISTER_TEST(TestRkCalendariumHolidayList)
#include "TestRkCalendariumHolidayList.moc"
