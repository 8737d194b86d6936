#include <QTest>

#include "RkProgressState.h"
#include "RkTestRegistry.h"

class TestRkProgressState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void percentageDone_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("0 of 0") << 0 << 0 << 100;
        QTest::newRow("1 of 8 rounds half up") << 1 << 8 << 13;
        QTest::newRow("-1 of 8 rounds half away from zero") << -1 << 8 << -13;
        QTest::newRow("huge counts") << 2000000000 << 2100000000 << 95;
    }
    void percentageDone()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(RkProgressState(total, current, QString()).percentageDone(), percent);
    }

    void increaseProgress()
    {
        RkProgressState state(10, 8, "Fotos laden");
        state.increaseProgress(2);
        QCOMPARE(state.currentStep(), 10);
        QVERIFY(state.allDone());
        state.setCurrentStep(8);
        state.increaseProgress(3); // beyond the total: a busy state
        QCOMPARE(state.currentStep(), 0);
        QCOMPARE(state.totalSteps(), 0);
        QVERIFY(state.allDone());
        QCOMPARE(state.labelText(), QString("Fotos laden"));

        RkProgressState nearLimit(2147483647, 2147483640, QString());
        nearLimit.increaseProgress(100); // no overflow into a negative count
        QCOMPARE(nearLimit.totalSteps(), 0);
    }

    void accessors()
    {
        RkProgressState state(5, "Speichern");
        QCOMPARE(state.currentStep(), 0);
        QVERIFY(!state.allDone());
        state.setProgress(3, 4);
        QCOMPARE(state.currentStep(), 3);
        QCOMPARE(state.totalSteps(), 4);
        state.rewind();
        QCOMPARE(state.currentStep(), 0);
        QCOMPARE(state.totalSteps(), 4);
        state.setLabelText("Fertig");
        state.setTotalSteps(0);
        QVERIFY(state.allDone());
        const RkProgressState copy(state);
        QCOMPARE(copy.labelText(), QString("Fertig"));
    }
};

RK_REGISTER_TEST(TestRkProgressState)
#include "TestRkProgressState.moc"
