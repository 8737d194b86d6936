#include <QTest>

#include "RkQualityScaleType.h"
#include "RkTestRegistry.h"

class TestRkQualityScaleType : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keywords()
    {
        QCOMPARE(RkQualityScaleType(QUALITY_SCALE_OFF).encode(), QString("off"));
        QCOMPARE(RkQualityScaleType(QUALITY_SCALE_GREEN).encode(), QString("green"));
        QCOMPARE(RkQualityScaleType().value(), QUALITY_SCALE_RED);
        QCOMPARE(RkQualityScaleType().decodeCSV(" Yellow "), QUALITY_SCALE_YELLOW);
        QCOMPARE(RkQualityScaleType().decodeCSV("OFF"), QUALITY_SCALE_OFF);
        QCOMPARE(RkQualityScaleType().decodeCSV("blue"), QUALITY_SCALE_RED);
    }

    void signedOrder()
    {
        const RkQualityScaleType off(QUALITY_SCALE_OFF);
        for (RkQualityScale colour : {QUALITY_SCALE_RED, QUALITY_SCALE_YELLOW, QUALITY_SCALE_GREEN}) {
            QVERIFY(off < RkQualityScaleType(colour));
            QVERIFY(RkQualityScaleType(colour) > off);
        }
        QVERIFY(RkQualityScaleType(QUALITY_SCALE_YELLOW) < RkQualityScaleType(QUALITY_SCALE_GREEN));
    }

    void redIsNotValid()
    {
        QVERIFY(!RkQualityScaleType(QUALITY_SCALE_RED).isValid());
        QVERIFY(RkQualityScaleType(QUALITY_SCALE_OFF).isValid());
    }
};

RK_REGISTER_TEST(TestRkQualityScaleType)
#include "TestRkQualityScaleType.moc"
