#include <QTest>

#include "RkOptimumPositionProcedure.h"
#include "RkTestRegistry.h"

class TestRkOptimumPositionProcedure : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valueAndKeywords()
    {
        const RkOptimumPositionProcedure facesAndAi(RkOptimumPositionProcedureEnum(6));
        QCOMPARE(int(facesAndAi.value()), 6);
        QCOMPARE(facesAndAi.encodeCSV(), QString("move_to_faces, use_ai"));
        QVERIFY(facesAndAi.matches(use_ai));
        QVERIFY(!facesAndAi.matches(choose_center));
        QCOMPARE(RkOptimumPositionProcedure(choose_center).encode(), QString("choose_center"));
        QCOMPARE(facesAndAi.decodeCSV("USE_AI, choose_center"), RkOptimumPositionProcedureEnum(5));
        QVERIFY(!RkOptimumPositionProcedure().isValid());
    }
};

RK_REGISTER_TEST(TestRkOptimumPositionProcedure)
#include "TestRkOptimumPositionProcedure.moc"
