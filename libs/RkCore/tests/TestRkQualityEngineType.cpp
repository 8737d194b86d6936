#include <QTest>

#include "RkQualityEngineType.h"
#include "RkTestRegistry.h"

class TestRkQualityEngineType : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valueAndKeywords()
    {
        QCOMPARE(RkQualityEngineType(QUALITY_ENGINE_TESSEL).encode(), QString("tessel"));
        QCOMPARE(RkQualityEngineType(QUALITY_ENGINE_BOTH).encodeCSV(), QString("cpp, tessel"));
        QCOMPARE(RkQualityEngineType().decodeCSV("cpp,tessel"), QUALITY_ENGINE_BOTH);
        QCOMPARE(RkQualityEngineType().decodeCSV("opencv"), QUALITY_ENGINE_NONE);
        QVERIFY(RkQualityEngineType(QUALITY_ENGINE_BOTH).matches(QUALITY_ENGINE_CPP));
        QCOMPARE(RkQualityEngineType(QUALITY_ENGINE_NONE).encode(), QString());
    }
};

RK_REGISTER_TEST(TestRkQualityEngineType)
#include "TestRkQualityEngineType.moc"
