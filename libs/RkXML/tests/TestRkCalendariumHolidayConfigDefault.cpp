#include <QFile>
#include <QTest>

#include "RkCalendarTestResources.h"
#include "RkCalendariumHolidayConfigDefault.h"
#include "RkXMLLoader.h"
#include "RkTestRegistry.h"

class TestRkCalendariumHolidayConfigDefault : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        RkCalendarTestResources::install();
        // A file of an earlier run: language, region and the options that are kept.
        const QFileInfo file = RkCalendariumHolidayConfigDefault::instance()->file();
        QVERIFY(file.absoluteFilePath().endsWith("/calendarium_config.xml"));
        QDir().mkpath(file.absolutePath());
        RkCalendarTestResources::writeFile(
            file.absoluteFilePath(),
            "<default><holidays language=\"de_DE\" province=\"Sachsen\" features=\"holidays, moonphases, zodiacs, "
            "vacations, personalEntries, holiday_colors\" weekHeadline=\"kw\" weekText=\"dot\"/></default>");
    }

    void loadKeepsOnlyTheLastingChoices()
    {
        RkCalendariumHolidayConfigDefault* defaults = RkCalendariumHolidayConfigDefault::instance();
        defaults->load();
        const RkCalendariumHolidayConfig config = defaults->defaultConfig();
        QCOMPARE(config.province(), QString("Sachsen"));
        QCOMPARE(int(config.features().value()), 48);
        QCOMPARE(config.calendarWeekHeadlineOption().value(), CALENDAR_WEEK_HEADLINE_KW);
        QCOMPARE(config.calendarWeekTextOption().value(), CALENDAR_WEEK_TEXT_DOT);
    }

    void saveWritesTheElementAndLoadReadsIt()
    {
        RkCalendariumHolidayConfigDefault* defaults = RkCalendariumHolidayConfigDefault::instance();
        RkCalendariumHolidayConfig config;
        config.setProvince("Berlin");
        config.setFeatures(CALENDARIUM_FEATURE_SHOW_WEEK_OF_YEAR);
        defaults->setDefaultConfig(config);
        defaults->setFeature(CALENDARIUM_FEATURE_HOLIDAYS, true);
        const QDomDocument document = RkXMLLoader::loadDocument(defaults->file());
        QCOMPARE(document.firstChild().nodeName(), QString("xml"));
        const QDomElement holidays = document.documentElement().firstChildElement("holidays");
        QCOMPARE(document.documentElement().tagName(), QString("default"));
        QCOMPARE(holidays.attribute("province"), QString("Berlin"));
        QCOMPARE(holidays.attribute("features"), QString("holidays, show_week_of_year"));
        defaults->load();
        QCOMPARE(defaults->defaultConfig().province(), QString("Berlin"));
        QCOMPARE(defaults->defaultConfig().features().value(), CALENDARIUM_FEATURE_SHOW_WEEK_OF_YEAR);
    }

    void missingOrBrokenFileGivesTheDefault()
    {
        RkCalendariumHolidayConfigDefault* defaults = RkCalendariumHolidayConfigDefault::instance();
        QFile::remove(defaults->file().absoluteFilePath());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to open file"));
        defaults->load();
        QVERIFY(defaults->defaultConfig() == RkCalendariumHolidayConfig());
    }

    void unwritableFileKeepsTheConfiguration()
    {
        RkCalendariumHolidayConfigDefault* defaults = RkCalendariumHolidayConfigDefault::instance();
        const QString path = defaults->file().absoluteFilePath();
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path)); // a folder where the file must go
        RkCalendariumHolidayConfig config;
        config.setProvince("Bayern");
        config.setFeatures(CALENDARIUM_FEATURE_ZODIACS);
        defaults->setDefaultConfig(config);
        QCOMPARE(defaults->defaultConfig().features().value(), CALENDARIUM_FEATURE_ZODIACS);
        QVERIFY(QFileInfo(path).isDir());
        QDir(path).removeRecursively();
    }
};

RK_REGISTER_TEST(TestRkCalendariumHolidayConfigDefault)
#include "TestRkCalendariumHolidayConfigDefault.moc"
