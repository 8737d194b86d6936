#include <QDomDocument>
#include <QTest>

#include "RkCalendarDayNames.h"
#include "RkCalendarTestResources.h"
#include "RkCalendarWordsRegistry.h"
#include "RkTestRegistry.h"

class TestRkCalendarWordsRegistry : public QObject
{
    Q_OBJECT
    const RkLocale germany{QLocale::German, QLocale::Germany};
    const RkLocale britain{QLocale::English, QLocale::UnitedKingdom};

    RkCalendarWordsRegistry* registry() const { return RkCalendarWordsRegistry::instance(); }

private Q_SLOTS:
    void initTestCase() { RkCalendarTestResources::install(); }

    void languagesInFileOrder()
    {
        QCOMPARE(registry()->availableCalendarLanguages(),
                 QList<RkLocale>({germany, britain, RkLocale(QLocale::French, QLocale::France),
                                  RkLocale(QLocale::German, QLocale::Switzerland),
                                  RkLocale(QLocale::Dutch, QLocale::Netherlands)}));
    }

    void namesOfAKnownLocale()
    {
        QCOMPARE(registry()->monthNameLong(germany, 3), QString("März"));
        QCOMPARE(registry()->monthNameShort(germany, 12), QString("Dez"));
        QCOMPARE(registry()->dayNameLong(germany, 1), QString("Montag"));
        QCOMPARE(registry()->dayNameShort(germany, 7), QString("So"));
        QCOMPARE(registry()->dayName(germany, 6, true), registry()->dayNameShort(germany, 6));
        QCOMPARE(registry()->dayName(germany, 6, false), QString("Samstag"));
        QCOMPARE(registry()->weekShort(germany), QString("KW"));
        QCOMPARE(registry()->weekLong(germany), QString("Kalenderwoche"));
    }

    void outOfRangeNumbersReadAsUnknown()
    {
        QCOMPARE(registry()->dayNameLong(germany, 0), QString("unknown"));
        QCOMPARE(registry()->dayNameLong(germany, 8), QString("unknown"));
        QCOMPARE(registry()->monthNameShort(germany, 13), QString("nn"));
    }

    void otherCountryOfTheLanguageFallsBack()
    {
        const RkLocale austria(QLocale::German, QLocale::Austria);
        QCOMPARE(registry()->monthNameLong(austria, 1), QString("Januar"));
        QCOMPARE(registry()->weekShort(austria), QString("KW"));
        // Switzerland is a calendar language without words of its own.
        QCOMPARE(registry()->dayNameLong(RkLocale(QLocale::German, QLocale::Switzerland), 3), QString("Mittwoch"));
    }

    void unknownLanguageReadsAsPlaceholders()
    {
        const RkLocale spain(QLocale::Spanish, QLocale::Spain);
        for (int month = 1; month <= 12; ++month) {
            QCOMPARE(registry()->monthNameShort(spain, month), QString("nn"));
            QCOMPARE(registry()->monthNameLong(spain, month), QString("unknown"));
        }
        QCOMPARE(registry()->dayNameLong(spain, 2), QString("unknown"));
        QCOMPARE(registry()->weekShort(spain), QString("nn"));
        QCOMPARE(registry()->weekLong(spain), QString("unknown"));
        // Words of a language that is not a calendar language are dropped.
        QCOMPARE(registry()->monthNameLong(RkLocale(QLocale::Italian, QLocale::Italy), 1), QString("unknown"));
    }

    void laterEntryOfTheSameLocaleWins()
    {
        QCOMPARE(registry()->monthNameLong(britain, 1), QString("January"));
        QCOMPARE(registry()->weekLong(britain), QString("Calendar Week"));
    }

    void incompleteEntryKeepsWhatItHas()
    {
        const RkLocale france(QLocale::French, QLocale::France);
        QVERIFY(!registry()->words(france).isValid());
        QCOMPARE(registry()->monthNameLong(france, 1), QString("Jànuàry"));
        QCOMPARE(registry()->monthNameLong(france, 12), QString("unknown"));
        // A month without "longname" reads empty, not "unknown".
        const RkLocale netherlands(QLocale::Dutch, QLocale::Netherlands);
        QCOMPARE(registry()->monthNameShort(netherlands, 1), QString("jan"));
        QCOMPARE(registry()->monthNameLong(netherlands, 1), QString());
        QCOMPARE(registry()->monthNameLong(netherlands, 2), QString("unknown"));
    }

    void monthNamesLongAscending()
    {
        QCOMPARE(registry()->monthNamesLong(germany, {12, 1, 3}), QString("Januar, März, Dezember"));
        QCOMPARE(registry()->monthNamesLong(germany, {}), QString());
    }

    void monthMapHasTwelveKeys()
    {
        const QMap<int, QString> map = registry()->createMonthMap();
        QCOMPARE(map.keys(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(map.value(5), QString("Mai"));
        // A program language without calendar words still gets the twelve keys.
        RkLocaleAndTranslationManager::instance()->setLocale(QStringLiteral("es-ES"));
        const QMap<int, QString> spanish = registry()->createMonthMap();
        RkLocaleAndTranslationManager::instance()->setLocale(QStringLiteral("de-DE"));
        QCOMPARE(spanish.size(), 12);
        QCOMPARE(spanish.value(1), QString("unknown"));
        QCOMPARE(spanish.value(12), QString("unknown"));
    }

    void pairsFromElements()
    {
        QCOMPARE(RkCalendarLocalizedNamedAtomic().shortName(), QString("nn"));
        QCOMPARE(RkCalendarLocalizedNamedAtomic().longName(), QString("unknown"));
        QDomDocument document;
        document.setContent(QStringLiteral("<m><longname name=\"Lang\"/><shortname name=\"K\"/>"
                                           "<shortname name=\"zweite\"/></m>"));
        const RkCalendarLocalizedNamedAtomic pair(document.documentElement());
        QCOMPARE(pair.shortName(), QString("K"));
        QCOMPARE(pair.longName(), QString("Lang"));
    }

    void dayNamesCopyTheWords()
    {
        QVERIFY(RkCalendarDayNames().isEmpty());
        const RkCalendarDayNames names(germany);
        QVERIFY(!names.isEmpty());
        QCOMPARE(names.dayOfWeekShort(1), QString("Mo"));
        QCOMPARE(names.dayOfWeekLong(7), QString("Sonntag"));
        QCOMPARE(names.monthLong(10), QString("Oktober"));
        QCOMPARE(names.monthShort(2), QString("Feb"));
        QCOMPARE(names.calendarWeekShort(), QString("KW"));
        QCOMPARE(names.calendarWeekLong(), QString("Kalenderwoche"));
        QCOMPARE(names.dayOfWeekShort(0), QString());
        QCOMPARE(names.monthLong(13), QString());
    }
};

RK_REGISTER_TEST(TestRkCalendarWordsRegistry)
#include "TestRkCalendarWordsRegistry.moc"
