#include <QTest>

#include "RkTriState.h"
#include "RkTestRegistry.h"

class TestRkTriState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("true") << "TRI_TRUE" << 1;
        QTest::newRow("lower case") << "tri_false" << 0;
        QTest::newRow("undefined") << " TRI_UNDEFINED " << 2;
        QTest::newRow("empty") << "" << 2;
        QTest::newRow("not a keyword") << "true" << 2;
    }
    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(RkTriState(text).value()), value);
    }

    void fromBoolAndEncode()
    {
        QCOMPARE(RkTriState(true).value(), TRI_TRUE);
        QCOMPARE(RkTriState(false).value(), TRI_FALSE);
        QCOMPARE(RkTriState().value(), TRI_UNDEFINED);
        QCOMPARE(RkTriState(true).encode(), QString("TRI_TRUE"));
        QCOMPARE(RkTriState(TRI_UNDEFINED).encode(), QString("TRI_UNDEFINED"));
        QVERIFY(!RkTriState(false).isValid());
        QVERIFY(RkTriState(true).isValid());
    }
};

RK_REGISTER_TEST(TestRkTriState)
#include "TestRkTriState.moc"
