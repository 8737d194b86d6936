#include <QTest>
#include <QThread>

#include "RkCalendarTestResources.h"
#include "RkSVGCompilerInstructionsCache.h"
#include "RkSVGCompilerInstructionsFactory.h"
#include "RkTestHolidaySource.h"
#include "RkTestRegistry.h"

class TestRkSVGCompilerInstructionsCache : public QObject
{
    Q_OBJECT
    RkTestHolidaySource mySource;

    static RkSVGCompilerInstructionsCache* cache() { return RkSVGCompilerInstructionsCache::instance(); }

    static RkCalendariumContentKey keyOf(int year, int month, const QString& project)
    {
        return RkCalendariumContentKey(RkCalendariumContentConfig(QDate(year, month, 1), RkCalendariumHolidayConfig()),
                                       RkProjectIdentifier(project, false));
    }

    // The number of questions one build asks the source.
    int questionsOfOneBuild(const RkCalendariumContentKey& key)
    {
        const int before = mySource.questions();
        RkSVGCompilerInstructionsFactory::instance()->createInstructions(key);
        return mySource.questions() - before;
    }

private Q_SLOTS:
    void initTestCase()
    {
        RkCalendarTestResources::install();
        RkSVGCompilerInstructionsFactory::instance()->addHolidayCache(&mySource);
        mySource.add(QDate(2025, 5, 1), "Tag der Arbeit", HOLIDAY_FREE);
    }
    void init() { cache()->clear(); }

    void builtOnceThenServed()
    {
        const RkCalendariumContentKey key = keyOf(2025, 5, "p");
        const int oneBuild = questionsOfOneBuild(key);
        QVERIFY(oneBuild > 0);
        const int before = mySource.questions();
        const RkSVGCompilerInstructions first = cache()->instructions(key);
        QCOMPARE(mySource.questions() - before, oneBuild);
        const RkSVGCompilerInstructions second = cache()->instructions(key);
        QCOMPARE(mySource.questions() - before, oneBuild);
        QVERIFY(first == second);
        QVERIFY(first == RkSVGCompilerInstructionsFactory::instance()->createInstructions(key));
    }

    void clearBuildsAnew()
    {
        const RkCalendariumContentKey key = keyOf(2025, 5, "p");
        cache()->instructions(key);
        mySource.add(QDate(2025, 5, 8), "Neu");
        const int before = mySource.questions();
        QVERIFY(!cache()->instructions(key).replacements("cm_holidays").isEmpty());
        QCOMPARE(mySource.questions(), before);
        cache()->clear();
        const RkSVGCompilerInstructions rebuilt = cache()->instructions(key);
        QVERIFY(mySource.questions() > before);
        QCOMPARE(rebuilt.replacements("cm_holidays").last().targetValue(), QString("1: Tag der Arbeit - 8: Neu"));
    }

    void projectsAreSeparateEntries()
    {
        const RkCalendariumContentKey a = keyOf(2025, 5, "a");
        const RkCalendariumContentKey b = keyOf(2025, 5, "b");
        const int oneBuild = questionsOfOneBuild(a);
        const int before = mySource.questions();
        cache()->instructions(a);
        cache()->instructions(b);
        cache()->instructions(a);
        QCOMPARE(mySource.questions() - before, 2 * oneBuild);
    }

    void concurrentFirstRequestsBuildOnce()
    {
        const RkCalendariumContentKey key = keyOf(2026, 2, "p");
        const int oneBuild = questionsOfOneBuild(key);
        const int before = mySource.questions();
        QList<RkSVGCompilerInstructions> results(4);
        QList<QThread*> threads;
        for (int i = 0; i < results.size(); ++i) {
            threads.append(QThread::create([&results, key, i] { results[i] = cache()->instructions(key); }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        QCOMPARE(mySource.questions() - before, oneBuild);
        for (const RkSVGCompilerInstructions& result : results)
            QVERIFY(result == results.first());
    }
};

RK_REGISTER_TEST(TestRkSVGCompilerInstructionsCache)
#include "TestRkSVGCompilerInstructionsCache.moc"
