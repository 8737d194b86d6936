#include <QTest>

#include "RkDecision.h"
#include "RkTestRegistry.h"

class TestRkDecision : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toBool_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("inverted");
        QTest::newRow("undecided") << 0 << false << 0;
        QTest::newRow("no") << 1 << false << 2;
        QTest::newRow("yes") << 2 << true << 1;
        QTest::newRow("option 2") << 4 << true << 4;
        QTest::newRow("option 3") << 8 << true << 8;
        QTest::newRow("option 5") << 32 << true << 32;
        QTest::newRow("don't ask again") << 64 << false << 64;
        QTest::newRow("yes and no together") << 3 << false << 3;
    }
    void toBool()
    {
        QFETCH(int, value);
        QFETCH(bool, yes);
        QFETCH(int, inverted);
        const RkDecision decision{RkDecisionEnum(value)};
        QCOMPARE(decision.toBool(), yes);
        QCOMPARE(decision.isUndecided(), value == 0);
        QCOMPARE(decision.isDecided(), value != 0);
        QCOMPARE(int(decision.inverted().value()), inverted);
    }

    void fromBool()
    {
        QCOMPARE(RkDecision::fromBool(true).value(), DECIDE_YES);
        QCOMPARE(RkDecision::fromBool(false).value(), DECIDE_NO);
        QCOMPARE(RkDecision::fromBool(false).inverted().value(), DECIDE_YES);
    }
};

RK_REGISTER_TEST(TestRkDecision)
#include "TestRkDecision.moc"
