#include <QTest>

#include "RkSequenceGenerator.h"
#include "RkTestRegistry.h"

class TestRkSequenceGenerator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numbersNeverGoBack()
    {
        QCOMPARE(RkSequenceGenerator::next(), 1);
        QCOMPARE(RkSequenceGenerator::next(), 2);
        RkSequenceGenerator::setCurrent(10);
        QCOMPARE(RkSequenceGenerator::next(), 11);
        RkSequenceGenerator::setCurrent(5);
        QCOMPARE(RkSequenceGenerator::next(), 12);
        RkSequenceGenerator::setCurrent(12);
        QCOMPARE(RkSequenceGenerator::next(), 13);
    }
};

RK_REGISTER_TEST(TestRkSequenceGenerator)
#include "TestRkSequenceGenerator.moc"
