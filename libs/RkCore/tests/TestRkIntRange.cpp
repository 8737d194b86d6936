#include <QTest>

#include "RkIntRange.h"
#include "RkPlatformIndependent.h"
#include "RkTestRegistry.h"

class TestRkIntRange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void imagesAndCounts()
    {
        const QImage image(30, 20, QImage::Format_RGB32);
        QCOMPARE(RkIntRange::rowsOfImage(image), RkIntRange(0, 19));
        QCOMPARE(RkIntRange::columnsOfImage(image), RkIntRange(0, 29));
        const RkIntRange none = RkIntRange::rowsOfImage(QImage());
        QCOMPARE(none, RkIntRange(0, -1));
        QVERIFY(!none.isValid());
        QCOMPARE(none.countElements(), 0);
        QVERIFY(none.enumerate().isEmpty());

        QCOMPARE(RkIntRange(5, 4).countElements(), 0);
        QCOMPARE(RkIntRange(2, 4).countElements(), 3);
        QCOMPARE(RkIntRange(5, 4).lastIndexEvenIfUnvalid(), 5);
        QCOMPARE(RkIntRange(2, 4).lastIndexEvenIfUnvalid(), 5);
        QCOMPARE(RkIntRange(-2, 1).enumerate(), QList<int>({-2, -1, 0, 1}));
        QCOMPARE(RkIntRange(INT_MAX - 1, INT_MAX).enumerate(), QList<int>({INT_MAX - 1, INT_MAX}));
    }

    // Ranges wider than int counts: the count is clamped, never wrapped.
    void countsAtTheEndsOfInt_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("count");
        QTest::newRow("all ints") << INT_MIN << INT_MAX << INT_MAX;
        QTest::newRow("from 0 up") << 0 << INT_MAX << INT_MAX;
        QTest::newRow("from 1 up, exact") << 1 << INT_MAX << INT_MAX;
        QTest::newRow("from -1 up") << -1 << INT_MAX << INT_MAX;
        QTest::newRow("lowest half, exact") << INT_MIN << -2 << INT_MAX;
        QTest::newRow("one at the top") << INT_MAX << INT_MAX << 1;
        QTest::newRow("one at the bottom") << INT_MIN << INT_MIN << 1;
        QTest::newRow("inverted all ints") << INT_MAX << INT_MIN << INT_MIN;
        QTest::newRow("inverted by one") << 0 << -1 << 0;
        QTest::newRow("inverted at the top") << INT_MAX << INT_MAX - 2 << -1;
    }
    void countsAtTheEndsOfInt()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, count);
        QCOMPARE(RkIntRange(minimum, maximum).countElements(), count);
    }

    void splitsAtTheEndsOfInt_data()
    {
        QTest::addColumn<RkIntRange>("range");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QList<RkIntRange>>("expected");
        QTest::newRow("all ints in 2") << RkIntRange(INT_MIN, INT_MAX) << 2
                                       << QList<RkIntRange>{RkIntRange(INT_MIN, -1), RkIntRange(0, INT_MAX)};
        QTest::newRow("all ints in 4") << RkIntRange(INT_MIN, INT_MAX) << 4
                                       << QList<RkIntRange>{RkIntRange(INT_MIN, INT_MIN / 2 - 1),
                                                            RkIntRange(INT_MIN / 2, -1), RkIntRange(0, INT_MAX / 2),
                                                            RkIntRange(INT_MAX / 2 + 1, INT_MAX)};
        QTest::newRow("top 10 in 3") << RkIntRange(INT_MAX - 9, INT_MAX) << 3
                                     << QList<RkIntRange>{RkIntRange(INT_MAX - 9, INT_MAX - 6),
                                                          RkIntRange(INT_MAX - 5, INT_MAX - 3),
                                                          RkIntRange(INT_MAX - 2, INT_MAX)};
        QTest::newRow("top 2 in 4") << RkIntRange(INT_MAX - 1, INT_MAX) << 4
                                    << QList<RkIntRange>{RkIntRange(INT_MAX - 1, INT_MAX - 1),
                                                         RkIntRange(INT_MAX, INT_MAX)};
    }
    void splitsAtTheEndsOfInt()
    {
        QFETCH(RkIntRange, range);
        QFETCH(int, parts);
        QFETCH(QList<RkIntRange>, expected);
        QCOMPARE(range.splitEvenly(parts), expected);
    }

    void shiftAndStretch()
    {
        QCOMPARE(RkIntRange(2, 4).shifted(-3), RkIntRange(-1, 1));
        QCOMPARE(RkIntRange(2, 4).stretched(3), RkIntRange(6, 12));
        RkIntRange range(1, 2);
        range.shift(10);
        range.stretch(-1);
        QCOMPARE(range, RkIntRange(-11, -12));
    }

    void texts()
    {
        QCOMPARE(RkIntRange(0, 9).toString(), QString("0 ... 9 (10 elements)"));
        QCOMPARE(RkIntRange(0, 9).toLogString(), QString("FROM:0 TO:9"));
    }

    void splitEvenly_data()
    {
        QTest::addColumn<RkIntRange>("range");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QList<RkIntRange>>("expected");
        QTest::newRow("10 in 3") << RkIntRange(0, 9) << 3
                                 << QList<RkIntRange>{RkIntRange(0, 3), RkIntRange(4, 6), RkIntRange(7, 9)};
        QTest::newRow("11 in 3") << RkIntRange(0, 10) << 3
                                 << QList<RkIntRange>{RkIntRange(0, 3), RkIntRange(4, 7), RkIntRange(8, 10)};
        QTest::newRow("fewer elements than parts") << RkIntRange(0, 1) << 4
                                                   << QList<RkIntRange>{RkIntRange(0, 0), RkIntRange(1, 1)};
        QTest::newRow("as many as parts") << RkIntRange(5, 7) << 3
                                          << QList<RkIntRange>{RkIntRange(5, 5), RkIntRange(6, 6), RkIntRange(7, 7)};
        QTest::newRow("one part") << RkIntRange(3, 8) << 1 << QList<RkIntRange>{RkIntRange(3, 8)};
        QTest::newRow("zero parts") << RkIntRange(0, 9) << 0 << QList<RkIntRange>{};
        QTest::newRow("negative parts") << RkIntRange(0, 9) << -2 << QList<RkIntRange>{};
        QTest::newRow("invalid range") << RkIntRange(5, 4) << 3 << QList<RkIntRange>{};
        QTest::newRow("shifted start") << RkIntRange(-5, 2) << 3
                                       << QList<RkIntRange>{RkIntRange(-5, -3), RkIntRange(-2, 0), RkIntRange(1, 2)};
    }
    void splitEvenly()
    {
        QFETCH(RkIntRange, range);
        QFETCH(int, parts);
        QFETCH(QList<RkIntRange>, expected);
        QCOMPARE(range.splitEvenly(parts), expected);
    }

    void splitForCpuCores()
    {
        const int parts = 2 * RkPlatformIndependent::instance()->numberOfCores();
        QVERIFY(parts >= 2);
        const QList<RkIntRange> split = RkIntRange(0, 99999).splitEvenlyForCpuCores();
        QCOMPARE(split.size(), parts);
        QCOMPARE(split.first().minimum(), 0);
        QCOMPARE(split.last().maximum(), 99999);
        for (int i = 1; i < split.size(); ++i)
            QCOMPARE(split[i].minimum(), split[i - 1].maximum() + 1);
    }

    void templateOperationsKeepWorking()
    {
        const RkIntRange common = RkIntRange(1, 5).intersection(RkIntRange(3, 9));
        QCOMPARE(common.countElements(), 3);
        QCOMPARE(RkIntRange(1, 4).center(), 2);
    }
};

RK_REGISTER_TEST(TestRkIntRange)
#include "TestRkIntRange.moc"
