#include <QTest>

#include "RkPaymentClass.h"
#include "RkPaymentId.h"
#include "RkTestRegistry.h"

class TestRkPaymentId : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("id");
        QTest::newRow("number") << "12" << 12;
        QTest::newRow("blanks around") << "  12 " << 12;
        QTest::newRow("trailing letters") << "12abc" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("point of sale") << "0" << 0;
    }
    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(int, id);
        const RkPaymentId paymentId(text);
        QCOMPARE(paymentId.id(), id);
        QCOMPARE(paymentId.isValid(), id != -1);
        QCOMPARE(paymentId.isPOS(), id == 0);
    }

    void fixedMeanings()
    {
        QVERIFY(!RkPaymentId().isValid());
        QVERIFY(RkPaymentId(25).isKlarna());
        QCOMPARE(RkPaymentId(9).toString(), QStringLiteral("9"));
        QVERIFY(RkPaymentId(1) < RkPaymentId(9));
    }

    void paymentClasses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("meta");
        QTest::newRow("ordinary") << "0" << 2 << "pay_methods" << false;
        QTest::newRow("credit cards") << "1" << 1 << "credit_cards" << true;
        QTest::newRow("online transfers") << "9" << 4 << "online_transfer_methods" << true;
        QTest::newRow("unknown text") << "5" << 2 << "pay_methods" << false;
    }
    void paymentClasses()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, node);
        QFETCH(bool, meta);
        const RkPaymentClass payClass(text);
        QCOMPARE(int(payClass.value()), value);
        QCOMPARE(payClass.dravoNodeName(), node);
        QCOMPARE(payClass.isMetaClass(), meta);
    }

    void valueWithoutListHasNoNode()
    {
        QCOMPARE(RkPaymentClass(RkPaymentClassEnum(3)).dravoNodeName(), QString());
        QVERIFY(!RkPaymentClass().isValid());
    }
};

RK_REGISTER_TEST(TestRkPaymentId)
#include "TestRkPaymentId.moc"
