#include <QTest>

#include "RkStoreMagnitude.h"
#include "RkTestRegistry.h"

class TestRkStoreMagnitude : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("one") << "one" << 1;
        QTest::newRow("few") << " Few " << 2;
        QTest::newRow("empty reads as many") << "" << 3;
        QTest::newRow("list") << "one, few" << 3;
        QTest::newRow("unknown") << "several" << 3;
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(RkStoreMagnitude(text).value()), value);
    }

    void encode()
    {
        QCOMPARE(RkStoreMagnitude(STORES_FEW).encode(), QString("few"));
        QCOMPARE(RkStoreMagnitude(STORES_MANY).encode(), QString("many"));
    }
};

RK_REGISTER_TEST(TestRkStoreMagnitude)
#include "TestRkStoreMagnitude.moc"
