#include <QTest>
#include <cmath>

#include "RkFiniteSequence.h"
#include "RkTestRegistry.h"

class TestRkFiniteSequence : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statistics()
    {
        RkFiniteSequence sequence;
        sequence << 2 << 4 << 4 << 4 << 5 << 5 << 7 << 9;
        QCOMPARE(sequence.count(), 8);
        QCOMPARE(sequence.accumulate(), 40.0);
        QCOMPARE(sequence.innerSelfProduct(), 232.0);
        QCOMPARE(sequence.average(), 5.0);
        double mean = 0;
        QCOMPARE(sequence.standardDeviation(&mean), 2.0);
        QCOMPARE(mean, 5.0);
        QCOMPARE(sequence.standardDeviation(), 2.0);
    }

    void emptySequence()
    {
        const RkFiniteSequence empty;
        QCOMPARE(empty.count(), 0);
        QCOMPARE(empty.accumulate(), 0.0);
        QVERIFY(std::isnan(empty.average()));
        double mean = 0;
        QVERIFY(std::isnan(empty.standardDeviation(&mean)));
        QVERIFY(std::isnan(mean));
        QCOMPARE(empty.cummulative().count(), 0);
    }

    void equalValuesHaveNoSpread()
    {
        // For 0.1 and 0.2 the variance comes out a hair below zero in floating point,
        // for the others a hair above.
        for (double value : {0.1, 0.2, 0.3, 3.3}) {
            const double deviation = RkFiniteSequence::create(3, value).standardDeviation();
            QVERIFY2(deviation >= 0 && deviation < 1e-7, qPrintable(QString::number(deviation)));
        }
    }

    void createAccessAndRunningSums()
    {
        QCOMPARE(RkFiniteSequence::create(3, 1.5).sequence(), QList<double>({1.5, 1.5, 1.5}));
        QCOMPARE(RkFiniteSequence::create(0, 1.5).count(), 0);
        QCOMPARE(RkFiniteSequence::create(-2, 1.5).count(), 0);
        RkFiniteSequence sequence;
        sequence << 1 << 2 << 3;
        QCOMPARE(sequence.cummulative().sequence(), QList<double>({1, 3, 6}));
        sequence[1] = 10;
        QCOMPARE(sequence.at(1), 10.0);
        QCOMPARE(sequence.sequence(), QList<double>({1, 10, 3}));
    }
};

RK_REGISTER_TEST(TestRkFiniteSequence)
#include "TestRkFiniteSequence.moc"
