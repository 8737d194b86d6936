#include <QTest>

#include "RkDecision.h"
#include "RkTestRegistry.h"

class TestRkDecision : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keywords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("digit 1 is yes") << "1" << int(DECIDE_YES) << "DECIDE_YES";
        QTest::newRow("digit 2 is no") << "2" << int(DECIDE_NO) << "DECIDE_NO";
        QTest::newRow("digit 4") << "4" << int(DONT_ASK_AGAIN) << "DONT_ASK_AGAIN";
        QTest::newRow("option 1 is yes") << "decide_option_1" << int(DECIDE_YES) << "DECIDE_YES";
        QTest::newRow("option 5") << "DECIDE_OPTION_5" << int(DECIDE_OPTION_5) << "DECIDE_OPTION_5";
        QTest::newRow("empty") << "" << int(UNDECIDED) << "UNDECIDED";
        QTest::newRow("not a keyword") << "yes" << int(UNDECIDED) << "UNDECIDED";
    }
    void keywords()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, written);
        const RkDecision decision(text);
        QCOMPARE(int(decision.value()), value);
        QCOMPARE(decision.encode(), written);
        QCOMPARE(decision.isUndecided(), value == 0);
        QCOMPARE(decision.isDecided(), value != 0);
    }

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
