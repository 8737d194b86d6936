#include <QDomDocument>
#include <QTest>

#include "RkCalendarTestResources.h"
#include "RkCalendariumHolidayCacheKey.h"
#include "RkCalendariumHolidayConfig.h"
#include "RkTestRegistry.h"

class TestRkCalendariumHolidayConfig : public QObject
{
    Q_OBJECT

    static QDomElement parentOf(const QString& holidays, QDomDocument& document)
    {
        document.setContent(QStringLiteral("<project>%1</project>").arg(holidays));
        return document.documentElement();
    }

private Q_SLOTS:
    void initTestCase() { RkCalendarTestResources::install(); }

    void featureKeywords()
    {
        QCOMPARE(RkCalendariumFeatures(CALENDARIUM_FEATURE_EVERYTHING).encodeCSV(),
                 QString("holidays, personalEntries, vacations, moonphases, zodiacs, show_week_of_year"));
        QCOMPARE(RkCalendariumFeatures("Holidays , ZODIACS,unknown").value(), RkCalendariumFeaturesEnum(33));
        QCOMPARE(RkCalendariumFeatures(CALENDARIUM_FEATURE_NONE).encodeCSV(), QString());
    }

    void defaultIsTheFirstProvinceOfTheDefaultLanguage()
    {
        const RkCalendariumHolidayConfig config;
        QCOMPARE(config.language(), RkLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(config.province(), QString("Bayern"));
        QCOMPARE(config.features().value(), CALENDARIUM_FEATURE_NONE);
    }

    void copiesShareUntilChanged()
    {
        RkCalendariumHolidayConfig a;
        const RkCalendariumHolidayConfig b;
        QVERIFY(a == b);
        QVERIFY(a.setFeature(CALENDARIUM_FEATURE_HOLIDAYS, true));
        QVERIFY(a != b);
        QVERIFY(!b.hasFeatures(CALENDARIUM_FEATURE_HOLIDAYS));
        QVERIFY(!RkCalendariumHolidayConfig().hasFeatures(CALENDARIUM_FEATURE_HOLIDAYS));
        // Setting a bit that is already set changes nothing.
        QVERIFY(!a.setFeature(CALENDARIUM_FEATURE_HOLIDAYS, true));
        RkCalendariumHolidayConfig c = a;
        c.removeFeatures(CALENDARIUM_FEATURE_HOLIDAYS);
        QVERIFY(a.hasFeatures(CALENDARIUM_FEATURE_HOLIDAYS));
        QVERIFY(c.hasFeatures(CALENDARIUM_FEATURE_NONE));
        QVERIFY(c == b);
    }

    void provinceAndEverything()
    {
        RkCalendariumHolidayConfig config;
        config.setProvince("Sachsen");
        config.setProvince(QString());
        QCOMPARE(config.province(), QString("Sachsen"));
        config.setFeatures(CALENDARIUM_FEATURE_HOLIDAY_COLORS);
        QCOMPARE(config.withEverythingEnabled().features().value(), CALENDARIUM_FEATURE_EVERYTHING);
        QCOMPARE(config.features().value(), CALENDARIUM_FEATURE_HOLIDAY_COLORS);
        QCOMPARE(config.provinceSpecification(),
                 RkProvinceSpecification(RkLocale(QLocale::German, QLocale::Germany), "Sachsen"));
    }

    void weekOptionsCountForEqualityNotForTheHash()
    {
        RkCalendariumHolidayConfig a;
        RkCalendariumHolidayConfig b;
        b.setCalendarWeekTextOption(CALENDAR_WEEK_TEXT_DOT);
        QVERIFY(a != b);
        QCOMPARE(a.hashKey(), b.hashKey());
        QVERIFY(RkCalendariumHolidayCacheKey(2025, a) != RkCalendariumHolidayCacheKey(2025, b));
        QCOMPARE(RkCalendariumHolidayCacheKey(2025, a).hashKey(), RkCalendariumHolidayCacheKey(2025, b).hashKey());
        a.setFeatures(CALENDARIUM_FEATURE_MOONPHASES);
        QVERIFY(a.hashKey() != b.hashKey());
    }

    void cacheKeys()
    {
        const RkCalendariumHolidayCacheKey key;
        QCOMPARE(key.year(), 1900);
        QVERIFY(key.config() == RkCalendariumHolidayConfig());
        const RkCalendariumHolidayConfig config;
        QCOMPARE(RkCalendariumHolidayCacheKey(2024, config).hashKey(), quint32(2024) + quint32(config.hashKey()));
        QVERIFY(RkCalendariumHolidayCacheKey(2024, config) == RkCalendariumHolidayCacheKey(2024, config));
        QVERIFY(RkCalendariumHolidayCacheKey(2024, config) != RkCalendariumHolidayCacheKey(2025, config));
    }

    void writeAndReadBack()
    {
        RkCalendariumHolidayConfig config;
        config.setLanguage(RkLocale(QLocale::English, QLocale::UnitedKingdom));
        config.setProvince("Wales");
        config.setFeatures(RkCalendariumFeaturesEnum(CALENDARIUM_FEATURE_HOLIDAYS | CALENDARIUM_FEATURE_ZODIACS));
        config.setCalendarWeekHeadlineOption(CALENDAR_WEEK_HEADLINE_KW);
        config.setCalendarWeekTextOption(CALENDAR_WEEK_TEXT_W_AFT);
        QDomDocument document;
        QDomElement parent = parentOf(QString(), document);
        config.writeToXML(parent);
        const QDomElement holidays = parent.firstChildElement("holidays");
        QCOMPARE(holidays.attribute("language"), QString("en_GB"));
        QCOMPARE(holidays.attribute("province"), QString("Wales"));
        QCOMPARE(holidays.attribute("features"), QString("holidays, zodiacs"));
        QCOMPARE(holidays.attribute("weekHeadline"), QString("kw"));
        QCOMPARE(holidays.attribute("weekText"), QString("w_aft"));
        RkCalendariumHolidayConfig read;
        read.readFromXML(parent);
        QVERIFY(read == config);
    }

    void noFeaturesIsAnEmptyAttribute()
    {
        RkCalendariumHolidayConfig config;
        config.setFeatures(CALENDARIUM_FEATURE_NONE);
        QDomDocument document;
        QDomElement parent = parentOf(QString(), document);
        config.writeToXML(parent);
        QCOMPARE(parent.firstChildElement("holidays").attribute("features", "missing"), QString());
        RkCalendariumHolidayConfig read;
        read.setFeatures(CALENDARIUM_FEATURE_ZODIACS);
        read.readFromXML(parent);
        // Not the older form: its defaults would switch holidays on.
        QCOMPARE(read.features().value(), CALENDARIUM_FEATURE_NONE);
    }

    void readingKeepsWhatIsMissing()
    {
        RkCalendariumHolidayConfig config;
        config.setProvince("Sachsen");
        config.setCalendarWeekTextOption(CALENDAR_WEEK_TEXT_DOT);
        QDomDocument document;
        config.readFromXML(parentOf("<other/>", document));
        QCOMPARE(config.province(), QString("Sachsen"));
        QCOMPARE(config.calendarWeekTextOption().value(), CALENDAR_WEEK_TEXT_DOT);
        config.readFromXML(parentOf("<holidays language=\"  \" province=\" \" features=\"moonphases\"/>", document));
        QCOMPARE(config.province(), QString("Sachsen"));
        QCOMPARE(config.language(), RkLocale(QLocale::German, QLocale::Germany));
        // Missing week options read as 0.
        QCOMPARE(config.calendarWeekTextOption().value(), CALENDAR_WEEK_TEXT_VOID);
        QCOMPARE(config.features().value(), CALENDARIUM_FEATURE_MOONPHASES);
    }

    void olderForm_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("features");
        QTest::newRow("nothing") << "" << 7;
        QTest::newRow("all off") << "showHolidays=\"false\" showEvents=\"no\"" << 0;
        QTest::newRow("unreadable event switch") << "showHolidays=\"FALSE\" showEvents=\"vielleicht\"" << 4;
        QTest::newRow("vacations and moon") << "showVacations=\"On\" showMoonPhases=\"1\" showEvents=\"0\"" << 27;
    }
    void olderForm()
    {
        QFETCH(QString, attributes);
        QFETCH(int, features);
        RkCalendariumHolidayConfig config;
        config.setFeatures(RkCalendariumFeaturesEnum(CALENDARIUM_FEATURE_ZODIACS | CALENDARIUM_FEATURE_SHOW_WEEK_OF_YEAR));
        QDomDocument document;
        config.readFromXML(parentOf(QStringLiteral("<holidays %1/>").arg(attributes), document));
        QCOMPARE(int(config.features().value()), features);
    }

    void movedFromCanBeAssigned()
    {
        RkCalendariumHolidayConfig a;
        a.setProvince("Berlin");
        RkCalendariumHolidayConfig b(std::move(a));
        QCOMPARE(b.province(), QString("Berlin"));
        a = b;
        QVERIFY(a == b);
    }
};

RK_REGISTER_TEST(TestRkCalendariumHolidayConfig)
#include "TestRkCalendariumHolidayConfig.moc"
