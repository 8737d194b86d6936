#include <QComboBox>
#include <QTest>

#include "RkCalendarTestResources.h"
#include "RkCalendarWeekHeadlineOption.h"
#include "RkTestRegistry.h"

Q_DECLARE_METATYPE(RkCalendarWeekHeadlineOptionEnum)

class TestRkCalendarWeekHeadlineOption : public QObject
{
    Q_OBJECT
    const RkLocale germany{QLocale::German, QLocale::Germany};
    const RkLocale britain{QLocale::English, QLocale::UnitedKingdom};
    const RkLocale swiss{QLocale::German, QLocale::Switzerland};

private Q_SLOTS:
    void initTestCase() { RkCalendarTestResources::install(); }

    void optionsInOrder()
    {
        QList<int> order;
        for (const RkCalendarWeekHeadlineOption& option : RkCalendarWeekHeadlineOption::allOptions())
            order.append(option.value());
        QCOMPARE(order, QList<int>({0, 1, 2, 4}));
    }

    void headlines_data()
    {
        QTest::addColumn<RkCalendarWeekHeadlineOptionEnum>("option");
        QTest::addColumn<RkLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("void") << CALENDAR_WEEK_HEADLINE_VOID << germany << "";
        QTest::newRow("week german") << CALENDAR_WEEK_HEADLINE_WEEK << germany << "Woche";
        // German gets its own word, whatever the calendar words say.
        QTest::newRow("week swiss") << CALENDAR_WEEK_HEADLINE_WEEK << swiss << "Woche";
        // Only the first word of a two-word week word.
        QTest::newRow("week english") << CALENDAR_WEEK_HEADLINE_WEEK << britain << "Calendar";
        QTest::newRow("kw german") << CALENDAR_WEEK_HEADLINE_KW << germany << "KW";
        QTest::newRow("kw english") << CALENDAR_WEEK_HEADLINE_KW << britain << "Wk";
        QTest::newRow("w german") << CALENDAR_WEEK_HEADLINE_W << germany << "W";
        QTest::newRow("w english") << CALENDAR_WEEK_HEADLINE_W << britain << "W";
        QTest::newRow("two bits") << RkCalendarWeekHeadlineOptionEnum(3) << germany << "";
    }
    void headlines()
    {
        QFETCH(RkCalendarWeekHeadlineOptionEnum, option);
        QFETCH(RkLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(RkCalendarWeekHeadlineOption(option).textInProduct(locale), text);
    }

    void labelsAndComboBox()
    {
        QCOMPARE(RkCalendarWeekHeadlineOption(CALENDAR_WEEK_HEADLINE_VOID).description(), QString("ohne"));
        QCOMPARE(RkCalendarWeekHeadlineOption(CALENDAR_WEEK_HEADLINE_KW).description(), QString("\"KW\""));
        QCOMPARE(RkCalendarWeekHeadlineOption(RkCalendarWeekHeadlineOptionEnum(8)).description(), QString());
        QWidget parent;
        QComboBox* box = RkCalendarWeekHeadlineOption::createComboBox(&parent);
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemText(1), QString("\"Woche\""));
        RkCalendarWeekHeadlineOption(CALENDAR_WEEK_HEADLINE_W).toComboBox(box);
        QCOMPARE(box->currentIndex(), 3);
        QCOMPARE(RkCalendarWeekHeadlineOption::fromComboBox(box).value(), CALENDAR_WEEK_HEADLINE_W);
        box->setCurrentIndex(-1);
        QCOMPARE(RkCalendarWeekHeadlineOption::fromComboBox(box).value(), CALENDAR_WEEK_HEADLINE_VOID);
    }
};

RK_REGISTER_TEST(TestRkCalendarWeekHeadlineOption)
#include "TestRkCalendarWeekHeadlineOption.moc"
