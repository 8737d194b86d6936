#include <QComboBox>
#include <QTest>

#include "RkCalendarTestResources.h"
#include "RkCalendarWeekTextOption.h"
#include "RkTestRegistry.h"

Q_DECLARE_METATYPE(RkCalendarWeekTextOptionEnum)

class TestRkCalendarWeekTextOption : public QObject
{
    Q_OBJECT
    const RkLocale germany{QLocale::German, QLocale::Germany};
    const RkLocale britain{QLocale::English, QLocale::UnitedKingdom};

private Q_SLOTS:
    void initTestCase() { RkCalendarTestResources::install(); }

    void patternsInTheProduct_data()
    {
        QTest::addColumn<RkCalendarWeekTextOptionEnum>("option");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("void") << CALENDAR_WEEK_TEXT_VOID << "12" << "12";
        QTest::newRow("dot") << CALENDAR_WEEK_TEXT_DOT << "12." << "12.";
        QTest::newRow("kw_fore") << CALENDAR_WEEK_TEXT_KW_FORE << "KW 12" << "Wk 12";
        QTest::newRow("kw_aft") << CALENDAR_WEEK_TEXT_KW_AFT << "12. KW" << "12. Wk";
        QTest::newRow("w_fore") << CALENDAR_WEEK_TEXT_W_FORE << "W 12" << "W 12";
        QTest::newRow("w_aft") << CALENDAR_WEEK_TEXT_W_AFT << "12. W" << "12. W";
        QTest::newRow("two bits") << RkCalendarWeekTextOptionEnum(9) << "" << "";
    }
    void patternsInTheProduct()
    {
        QFETCH(RkCalendarWeekTextOptionEnum, option);
        QFETCH(QString, german);
        QFETCH(QString, english);
        auto fill = [](const QString& pattern) { return pattern.isEmpty() ? pattern : pattern.arg(12); };
        QCOMPARE(fill(RkCalendarWeekTextOption(option).textInProduct(germany)), german);
        QCOMPARE(fill(RkCalendarWeekTextOption(option).textInProduct(britain)), english);
    }

    void labels()
    {
        QCOMPARE(RkCalendarWeekTextOption(CALENDAR_WEEK_TEXT_VOID).description(), QString("1"));
        QCOMPARE(RkCalendarWeekTextOption(CALENDAR_WEEK_TEXT_KW_AFT).description(), QString("1. KW"));
        QCOMPARE(RkCalendarWeekTextOption(RkCalendarWeekTextOptionEnum(9)).description(), QString());
    }

    void comboBox()
    {
        QWidget parent;
        QComboBox* box = RkCalendarWeekTextOption::createComboBox(&parent);
        QCOMPARE(box->parent(), &parent);
        QCOMPARE(box->count(), 6);
        QCOMPARE(box->itemText(2), QString("KW 1"));
        RkCalendarWeekTextOption(CALENDAR_WEEK_TEXT_W_FORE).toComboBox(box);
        QCOMPARE(box->currentIndex(), 4);
        QCOMPARE(RkCalendarWeekTextOption::fromComboBox(box).value(), CALENDAR_WEEK_TEXT_W_FORE);
        box->setCurrentIndex(-1);
        QCOMPARE(RkCalendarWeekTextOption::fromComboBox(box).value(), CALENDAR_WEEK_TEXT_VOID);
        QComboBox empty;
        QCOMPARE(RkCalendarWeekTextOption::fromComboBox(&empty).value(), CALENDAR_WEEK_TEXT_VOID);
    }
};

RK_REGISTER_TEST(TestRkCalendarWeekTextOption)
#include "TestRkCalendarWeekTextOption.moc"
