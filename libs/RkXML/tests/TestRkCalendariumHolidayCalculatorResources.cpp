// The calendar data shipped in the program's resource folder, read through the
// real classes: every German state's public holidays of a year, Austria's, the
// moon phases of a year and the calendar words of every calendar language.
#include <QDir>
#include <QTest>

#include "RkCalendarWordsRegistry.h"
#include "RkCalendariumHolidayCalculator.h"
#include "RkDirectoryConfig.h"
#include "RkLocaleAndTranslationManager.h"
#include "RkTestRegistry.h"

class TestRkCalendariumHolidayCalculatorResources : public QObject
{
    Q_OBJECT
    const RkLocale germany{QLocale::German, QLocale::Germany};
    const RkLocale austria{QLocale::German, QLocale::Austria};

    static RkCalendariumHolidayCalculator* calculator() { return RkCalendariumHolidayCalculator::instance(); }

    // "dd.MM" of the year's days off.
    static QStringList daysOff(const RkLocale& language, const QString& province, int year)
    {
        RkCalendariumHolidayConfig config;
        config.setLanguage(language);
        config.setProvince(province);
        config.setFeatures(CALENDARIUM_FEATURE_HOLIDAYS);
        QList<QDate> dates;
        for (const RkCalendariumHoliday& entry :
             calculator()->holidaysOfYear(RkCalendariumHolidayCacheKey(year, config)).filter(HOLIDAY_FREE))
            dates.append(entry.date());
        std::sort(dates.begin(), dates.end());
        QStringList result;
        for (const QDate& date : dates)
            result.append(date.toString("dd.MM"));
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString shipped = QDir(QStringLiteral(RK_TEST_DATA_DIR "/../../../../resources")).absolutePath();
        QVERIFY(QFileInfo(shipped + "/calendarentries/de_DE.xml").exists());
        RkDirectoryConfig::instance()->setUseWriteableResourceDir(false);
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(shipped));
        RkLocaleAndTranslationManager::instance()->setLocale(QStringLiteral("de-DE"));
    }

    void germanStates2025_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("extra");
        QTest::newRow("BW") << "Baden-Württemberg" << QStringList({"06.01", "19.06", "01.11"});
        QTest::newRow("BY") << "Bayern" << QStringList({"06.01", "19.06", "01.11"});
        QTest::newRow("BE") << "Berlin" << QStringList({"08.03", "08.05"});
        QTest::newRow("BB") << "Brandenburg" << QStringList({"31.10"});
        QTest::newRow("HB") << "Bremen" << QStringList({"31.10"});
        QTest::newRow("HH") << "Hamburg" << QStringList({"31.10"});
        QTest::newRow("HE") << "Hessen" << QStringList({"19.06"});
        QTest::newRow("MV") << "Mecklenburg-Vorpommern" << QStringList({"08.03", "31.10"});
        QTest::newRow("NI") << "Niedersachsen" << QStringList({"31.10"});
        QTest::newRow("NW") << "Nordrhein-Westfalen" << QStringList({"19.06", "01.11"});
        QTest::newRow("RP") << "Rheinland-Pfalz" << QStringList({"19.06", "01.11"});
        QTest::newRow("SL") << "Saarland" << QStringList({"19.06", "15.08", "01.11"});
        QTest::newRow("SN") << "Sachsen" << QStringList({"31.10", "19.11"});
        QTest::newRow("ST") << "Sachsen-Anhalt" << QStringList({"06.01", "31.10"});
        QTest::newRow("SH") << "Schleswig-Holstein" << QStringList({"31.10"});
        QTest::newRow("TH") << "Thüringen" << QStringList({"20.09", "31.10"});
    }
    void germanStates2025()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, extra);
        QStringList expected = {"01.01", "18.04", "20.04", "21.04", "01.05", "29.05",
                                "08.06", "09.06", "03.10", "25.12", "26.12"};
        expected += extra;
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return a.mid(3) + a.left(2) < b.mid(3) + b.left(2);
        });
        QCOMPARE(daysOff(germany, state, 2025), expected);
    }

    void everyStateIsOffered()
    {
        QCOMPARE(calculator()->availableProvinces(germany).size(), 16);
        QCOMPARE(calculator()->availableProvinces(austria).size(), 9);
        QVERIFY(calculator()->availableLanguages().contains(germany));
    }

    void austria2026()
    {
        // Easter 2026 is on 5 April.
        QCOMPARE(daysOff(austria, "Wien", 2026),
                 QStringList({"01.01", "06.01", "05.04", "06.04", "01.05", "14.05", "24.05", "25.05", "04.06",
                              "15.08", "26.10", "01.11", "08.12", "25.12", "26.12"}));
    }

    void fullMoons2024()
    {
        RkCalendariumHolidayConfig config;
        config.setFeatures(CALENDARIUM_FEATURE_MOONPHASES);
        QStringList full;
        for (const RkCalendariumHoliday& entry :
             calculator()->moonPhases(RkCalendariumHolidayCacheKey(2024, config)).filter(HOLIDAY_FULL_MOON))
            full.append(entry.date().toString("dd.MM"));
        // Central European time: the full moon of 23 April, 23:49 UTC, falls on the 24th.
        QCOMPARE(full, QStringList({"25.01", "24.02", "25.03", "24.04", "23.05", "22.06", "21.07", "19.08", "18.09",
                                    "17.10", "15.11", "15.12"}));
    }

    void wordsOfEveryCalendarLanguage()
    {
        const RkCalendarWordsRegistry* registry = RkCalendarWordsRegistry::instance();
        QVERIFY(registry->availableCalendarLanguages().size() >= 2);
        for (const RkLocale& locale : registry->availableCalendarLanguages()) {
            QVERIFY2(registry->words(locale).isValid(), qPrintable(locale.name()));
            QVERIFY(!registry->weekShort(locale).isEmpty());
        }
        QCOMPARE(registry->monthNameLong(austria, 1), QString("Jänner"));
        QCOMPARE(registry->monthNameLong(germany, 3), QString("März"));
    }
};

RK_REGISTER_TEST(TestRkCalendariumHolidayCalculatorResources)
#include "TestRkCalendariumHolidayCalculatorResources.moc"
