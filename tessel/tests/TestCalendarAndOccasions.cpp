#include <QTest>

#include <cstdlib>
#include <ctime>

#include "CurationTestHelpers.h"
#include "RkTestRegistry.h"
#include "curation/CuratorBuilder.h"
#include "curation/internal/DateTime.h"
#include "curation/internal/occasion/ClassificationAdjuster.h"
#include "curation/internal/occasion/EasterRule.h"
#include "curation/internal/occasion/EventDetector.h"
#include "curation/internal/occasion/OccasionAggregator.h"
#include "curation/internal/occasion/OccasionClassification.h"
#include "curation/internal/occasion/SpecificWeekAndDayInMonthRule.h"

using namespace tessel;
using namespace tessel::curation;
namespace ci = tessel::curation::internal;
using ci::DateTime;
using ci::OrderedMap;
using namespace tessel::curation::internal::occasion;
using namespace curationtest;
using namespace tesseltest;
using L = RevisedCategories::Labels;

namespace {

double at(int y, int m, int d, int h = 12, int minutes = 0)
{
    return DateTime::ofDate(y, m, d).plusHours(h).plusMillis(minutes * 60000.0).epochMillis();
}

QString eventsText(double instant)
{
    QStringList names;
    for (CalendarEvents e : EventDetector().detect(instant))
        names << q(calendarEventName(e));
    return names.join(',');
}

// Sets TZ for one scope: the calendar must not depend on it.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
    {
        const char* old = std::getenv("TZ");
        if (old)
            myOld = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (myOld)
            setenv("TZ", myOld->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> myOld;
};

std::vector<float> uniform(float value)
{
    return std::vector<float>(RevisedCategories::labelCount, value);
}

float p(const RevisedCategories& revised, L label)
{
    return *revised.probabilities().find(label);
}

OrderedMap<L, float> mapOf(std::initializer_list<std::pair<L, float>> entries)
{
    OrderedMap<L, float> map;
    for (const auto& [label, value] : entries)
        map.put(label, value);
    return map;
}

} // namespace

class TestCalendarAndOccasions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void utcCalendar()
    {
        const DateTime t(at(2024, 2, 29, 23, 30));
        QCOMPARE(t.year(), 2024);
        QCOMPARE(t.month(), 2);
        QCOMPARE(t.dayOfMonth(), 29);
        QCOMPARE(t.hour(), 23);
        QCOMPARE(t.weekdayFromSunday(), 4);
        QCOMPARE(t.isoWeekday(), 4);
        QCOMPARE(q(t.toString()), QString("2024-02-29T23:30:00.000Z"));
        QCOMPARE(DateTime(-1.0).year(), 1969);
        QCOMPARE(DateTime(-1.0).hour(), 23);
        QCOMPARE(failureOf([] { DateTime::ofDate(2023, 2, 29); }).left(16), QString("InvalidArgument:"));
        QCOMPARE(failureOf([] { DateTime::ofDate(2024, 13, 1); }).left(16), QString("InvalidArgument:"));
    }

    void easterDates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("2023") << 2023 << 4 << 9;
        QTest::newRow("2024") << 2024 << 3 << 31;
        QTest::newRow("2025") << 2025 << 4 << 20;
        QTest::newRow("2038") << 2038 << 4 << 25;
    }

    void easterDates()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QCOMPARE(EasterRule::easterSunday(year), std::make_pair(month, day));
    }

    void events_data()
    {
        QTest::addColumn<double>("instant");
        QTest::addColumn<QString>("events");
        QTest::newRow("29 Feb 2024 (Thursday): snow, not winter") << at(2024, 2, 29) << "SnowTime";
        QTest::newRow("31 Mar 2023 (Friday): spring only") << at(2023, 3, 31) << "Spring,Weekend";
        QTest::newRow("31 Dec 2024 (Tuesday)") << at(2024, 12, 31) << "Winter,SnowTime,ChristmasTime";
        QTest::newRow("1 Jan 2025 (Wednesday)") << at(2025, 1, 1) << "Winter,SnowTime,ChristmasTime";
        QTest::newRow("16 Jan 2025 (Thursday)") << at(2025, 1, 16) << "Winter,SnowTime";
        QTest::newRow("Monday 25 Mar 2024: holy week starts") << at(2024, 3, 25) << "Spring,HolyWeek,SnowTime";
        QTest::newRow("Good Friday 2024") << at(2024, 3, 29) << "Spring,HolyWeek,EasterBreak,SnowTime,Weekend";
        QTest::newRow("Easter Monday 2024") << at(2024, 4, 1) << "Spring,HolyWeek,EasterBreak";
        QTest::newRow("Tuesday after Easter 2024") << at(2024, 4, 2) << "Spring";
        QTest::newRow("Fathers' day 2024") << at(2024, 5, 9) << "Spring,VatersDay,BeachTime,WeddingTime,FirstCommunion";
        QTest::newRow("Mothers' day 2024") << at(2024, 5, 12)
                                           << "Spring,MothersDay,BeachTime,WeddingTime,FirstCommunion,Weekend";
        QTest::newRow("Fathers' day 2025") << at(2025, 5, 29) << "Spring,VatersDay,BeachTime,WeddingTime";
        QTest::newRow("Mothers' day 2025") << at(2025, 5, 11)
                                           << "Spring,MothersDay,BeachTime,WeddingTime,FirstCommunion,Weekend";
        QTest::newRow("Mothers' day 2023") << at(2023, 5, 14)
                                           << "Spring,MothersDay,BeachTime,WeddingTime,FirstCommunion,Weekend";
        QTest::newRow("1 June 2024 (Saturday)") << at(2024, 6, 1) << "BeachTime,WeddingTime,Summer,ChildsDay,Weekend";
        QTest::newRow("Thursday 23:30 UTC") << at(2024, 10, 17, 23, 30) << "SnowTime";
        QTest::newRow("Friday 00:00 UTC") << at(2024, 10, 18, 0, 0) << "SnowTime,Weekend";
        QTest::newRow("Christmas Eve 2023 (Sunday)")
            << at(2023, 12, 24) << "Winter,SnowTime,ChristmasTime,ChristmasEve,Weekend";
    }

    void events()
    {
        QFETCH(double, instant);
        QFETCH(QString, events);
        // Compare as sets: the detector reports events in enumeration order.
        QStringList expected = events.split(',');
        QStringList actual = eventsText(instant).split(',');
        expected.sort();
        actual.sort();
        QCOMPARE(actual, expected);
        // The same in a zone far from UTC: no time zone takes part.
        TimeZone zone("Pacific/Kiritimati");
        QStringList shifted = eventsText(instant).split(',');
        shifted.sort();
        QCOMPARE(shifted, expected);
    }

    void weekInMonthFailsForMissingDay()
    {
        // The fifth Sunday formula can give a day the month does not have.
        const SpecificWeekAndDayInMonthRule rule(2, 5, 7);
        QCOMPARE(failureOf([&] { rule.matches(at(2024, 2, 10)); }).left(16), QString("InvalidArgument:"));
    }

    void adjusterWithoutDateKeepsValues()
    {
        ClassificationAdjuster adjuster(std::make_shared<OccasionClassificationConfig>());
        const auto categories = std::make_shared<data::Categories>(uniform(0.5f));
        for (std::optional<int64_t> t : {std::optional<int64_t>(), std::optional<int64_t>(0)}) {
            const auto [revised, extra] = adjuster.adjust(t, categories);
            QVERIFY(extra.empty());
            QCOMPARE(p(revised, L::Christmas), 0.5f);
        }
        QCOMPARE(failureOf([&] { adjuster.adjust(1, nullptr); }), QString("NullValue: Required value was null."));
        // A short vector lacks labels that the rules need.
        const auto shortOne = std::make_shared<data::Categories>(std::vector<float>{0.5f, 0.5f});
        QCOMPARE(failureOf([&] { adjuster.adjust(static_cast<int64_t>(at(2023, 10, 17)), shortOne); }),
                 QString("NullValue: Required value was null."));
    }

    void adjusterRules()
    {
        ClassificationAdjuster adjuster(std::make_shared<OccasionClassificationConfig>());
        // Tuesday 17 October 2023: only SnowTime.
        std::vector<float> values = uniform(0.04f);
        values[static_cast<size_t>(L::Christmas)] = 0.3f;
        values[static_cast<size_t>(L::Winter)] = 0.3f;
        auto [october, unused] = adjuster.adjust(static_cast<int64_t>(at(2023, 10, 17)),
                                                 std::make_shared<data::Categories>(values));
        QCOMPARE(p(october, L::Christmas), 0.0f);
        QCOMPARE(p(october, L::Camping), 0.0f);
        QCOMPARE(p(october, L::Easter), 0.0f);
        // Winter keeps 0.3 of a total of 0.3 + 21 x 0.04.
        QVERIFY(std::fabs(p(october, L::Winter) - 0.3f / (0.3f + 21 * 0.04f)) < 1e-6f);

        // Christmas in July survives only above 0.9.
        values = uniform(0.0f);
        values[static_cast<size_t>(L::Christmas)] = 0.95f;
        values[static_cast<size_t>(L::Nature)] = 0.05f;
        auto [july, u2] = adjuster.adjust(static_cast<int64_t>(at(2024, 7, 10)), std::make_shared<data::Categories>(values));
        QVERIFY(p(july, L::Christmas) > 0.9f);
        values[static_cast<size_t>(L::Christmas)] = 0.9f;
        auto [july2, u3] = adjuster.adjust(static_cast<int64_t>(at(2024, 7, 10)), std::make_shared<data::Categories>(values));
        QCOMPARE(p(july2, L::Christmas), 0.0f);

        // Sunday 24 December 2023: rule 6 moves Winter, People ... into Christmas, which is then doubled.
        values = uniform(0.0f);
        values[static_cast<size_t>(L::People)] = 0.3f;
        values[static_cast<size_t>(L::Winter)] = 0.2f;
        values[static_cast<size_t>(L::Wedding)] = 0.2f;
        values[static_cast<size_t>(L::Nature)] = 0.3f;
        auto [eve, u4] = adjuster.adjust(static_cast<int64_t>(at(2023, 12, 24)), std::make_shared<data::Categories>(values));
        // Christmas 0.5 doubled to 1.0, Wedding 0.2 doubled to 0.4 (weekend), Nature 0.3: total 1.7.
        QVERIFY(std::fabs(p(eve, L::Christmas) - 1.0f / 1.7f) < 1e-6f);
        QVERIFY(std::fabs(p(eve, L::Wedding) - 0.4f / 1.7f) < 1e-6f);
        QCOMPARE(p(eve, L::Winter), 0.0f);
        QCOMPARE(p(eve, L::People), 0.0f);

        // Mothers' day 2024: Children marked twice (rules 14 and 16) is doubled once.
        values = uniform(0.0f);
        values[static_cast<size_t>(L::Children)] = 0.5f;
        values[static_cast<size_t>(L::Food)] = 0.5f;
        auto [mothers, u5] = adjuster.adjust(static_cast<int64_t>(at(2024, 5, 12)), std::make_shared<data::Categories>(values));
        QVERIFY(std::fabs(p(mothers, L::Children) - 1.0f / 1.5f) < 1e-6f);
    }

    void toOccasions()
    {
        const OccasionAggregator aggregator(std::make_shared<OccasionClassificationConfig>());
        auto text = [](const std::vector<Occasion>& occasions) {
            QStringList parts;
            for (const auto& o : occasions)
                parts << q(o.keyword() + " " + std::to_string(o.probability()));
            return parts.join(',');
        };
        const auto source = Occasion::OccasionSource::ImageContent;
        QCOMPARE(text(aggregator.toOccasions(mapOf({{L::Food, 0.5f}, {L::Baby, 0.3f}, {L::Car, 0.2f}}), source)),
                 QString("Food 50,Baby 30"));
        QCOMPARE(text(aggregator.toOccasions(mapOf({{L::Food, 0.05f}, {L::Baby, 0.03f}}), source)), QString());
        QCOMPARE(text(aggregator.toOccasions(mapOf({{L::Winter, 0.125f}, {L::Baby, 0.05f}}), source)),
                 QString("Winter landscape 13"));
        QCOMPARE(text(aggregator.toOccasions(mapOf({{L::Food, 0.4f}, {L::Baby, 0.2f}, {L::Car, 0.15f}, {L::Sport, 0.15f}}),
                                             source)),
                 QString("Food 40,Baby 20,Car 15"));
    }

    void classification()
    {
        OccasionClassification classification;
        QVERIFY(classification.classify(CuratedMediaItemList{}).empty());
        QVERIFY(classification.classify(CuratedMediaItemList{curated("a")}).empty());

        // One undated beach photo: image content led by "Beach Vacation".
        const auto beach = curated("b", 0, [](curation::CuratedMediaItemBuilder& b) {
            b.setCategories(categoriesWith({{3, 0.8f}, {19, 0.05f}}));
        });
        auto occasions = OccasionClassification().classify(CuratedMediaItemList{beach});
        QVERIFY(!occasions.empty());
        QCOMPARE(q(occasions[0].keyword()), QString("Beach Vacation"));
        QVERIFY(occasions[0].source() == Occasion::OccasionSource::ImageContent);

        // A mid-strong category: general occasions with 10 photos, image content with 40.
        auto photos = [](int count) {
            CuratedMediaItemList items;
            for (int i = 0; i < count; ++i)
                items.push_back(curated("p" + std::to_string(i), 0, [](curation::CuratedMediaItemBuilder& b) {
                    // Mountains 0.5, People (generic) 0.2, the rest spread thin.
                    b.setCategories(categoriesWith({{16, 0.5f}, {19, 0.2f}}, 0.3f / 23.0f));
                }));
            return items;
        };
        occasions = OccasionClassification().classify(photos(10));
        QVERIFY(occasions[0].source() == Occasion::OccasionSource::GeneralImageContent);
        QCOMPARE(q(occasions[0].keyword()), QString("Travel"));
        occasions = OccasionClassification().classify(photos(40));
        QVERIFY(occasions[0].source() == Occasion::OccasionSource::ImageContent);
        QCOMPARE(q(occasions[0].keyword()), QString("Mountains"));

        // Dominated by generic categories: general occasions, "General" first.
        const auto indoor = curated("i", 0, [](curation::CuratedMediaItemBuilder& b) {
            b.setCategories(categoriesWith({{13, 0.4f}, {19, 0.4f}}));
        });
        occasions = OccasionClassification().classify(CuratedMediaItemList(40, indoor));
        QVERIFY(occasions[0].source() == Occasion::OccasionSource::GeneralImageContent);
        QCOMPARE(q(occasions[0].keyword()), QString("General"));

        // The curator's form without geolocation gives the same.
        const auto curator = CuratorBuilder().build();
        QVERIFY(curator->getOccasion(photos(40)) == OccasionClassification().classify(photos(40)));
    }

    void averagesTieInLabelOrder()
    {
        const OccasionAggregator aggregator(std::make_shared<OccasionClassificationConfig>());
        const std::vector<RevisedCategories> revised{RevisedCategories(uniform(0.04f))};
        const auto average = aggregator.getAverageRankingVector(revised);
        QCOMPARE(average.size(), size_t(25));
        for (int i = 0; i < 25; ++i)
            QVERIFY(average.entries()[static_cast<size_t>(i)].first == static_cast<L>(i));
    }
};

RK_REGISTER_TEST(TestCalendarAndOccasions)
#include "TestCalendarAndOccasions.moc"
