#include <QTest>

#include "RkNumerousTR.h"
#include "RkTestRegistry.h"

class TestRkNumerousTR : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lookup()
    {
        const RkNumerousTR texts = RkNumerousTR("ein Foto", 1).rktr("keine Fotos", 0).rktr(
            "%1 Fotos", RkNumerousTR::DEFAULT_NUMBER);
        QCOMPARE(texts.tr(0), QString("keine Fotos"));
        QCOMPARE(texts.tr(1), QString("ein Foto"));
        QCOMPARE(texts.tr(7), QString("%1 Fotos")); // no number is put in
        QCOMPARE(texts.tr(-99), QString("%1 Fotos"));
    }

    void emptyAndFallbacks()
    {
        const RkNumerousTR empty;
        QVERIFY(empty.tr(RkNumerousTR::DEFAULT_NUMBER).isNull());
        QVERIFY(empty.tr(3).isNull());
        const RkNumerousTR onlyDefault("viele", RkNumerousTR::DEFAULT_NUMBER);
        QCOMPARE(onlyDefault.tr(0), QString("viele"));
        QCOMPARE(onlyDefault.tr(12345), QString("viele"));
        const RkNumerousTR noDefault("eins", 1);
        QCOMPARE(noDefault.tr(2), QString("-1"));
    }

    void ranges()
    {
        RkNumerousTR texts("eins", 1);
        texts.rktr("nichts", 2, 2);
        QCOMPARE(texts.tr(2), QString("-1"));
        texts.rktr("nichts", 5, 2);
        QCOMPARE(texts.tr(4), QString("-1"));
        texts.rktr("einige", 2, 5);
        QCOMPARE(texts.tr(2), QString("einige"));
        QCOMPARE(texts.tr(4), QString("einige"));
        QCOMPARE(texts.tr(5), QString("-1"));
        texts.rktr("zwei", 2);
        QCOMPARE(texts.tr(2), QString("zwei"));
        texts.rktr("am Ende", INT_MAX - 1, INT_MAX); // stops without overflowing
        QCOMPARE(texts.tr(INT_MAX - 1), QString("am Ende"));
    }

    void copiesShareUntilChanged()
    {
        RkNumerousTR original("eins", 1);
        const RkNumerousTR returned = original.rktr("zwei", 2);
        QCOMPARE(returned.tr(2), QString("zwei")); // the state at the time of the call
        original.rktr("drei", 3);
        QCOMPARE(original.tr(3), QString("drei"));
        QCOMPARE(returned.tr(3), QString("-1"));
        RkNumerousTR copy = original;
        copy.rktr("EINS", 1);
        QCOMPARE(original.tr(1), QString("eins"));
        QCOMPARE(copy.tr(1), QString("EINS"));
    }
};

RK_REGISTER_TEST(TestRkNumerousTR)
#include "TestRkNumerousTR.moc"
